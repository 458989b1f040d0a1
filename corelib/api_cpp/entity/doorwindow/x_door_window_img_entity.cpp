// A stored picture of a door/window instance: its camera settings, its place in a tab and its size.
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"

namespace qav::entity::doorwindow {

namespace {
// Keeps a picture as a database row and a PNG file named after the record's id, and makes Save
// move the two together. On storing, the image is first written to a temporary file, then the row
// is saved, then the file is put in place, and the transaction is committed last. The view
// settings travel to and from an OpenGL parameter object, with the setters limiting some values on
// the way in. The entity also owns the textures items it is given and deletes them when they are
// replaced or when it is destroyed.
const qav::core::XLanguageContentType CAPTION = 314;
// The single-precision value nearest 0.0001, the smallest zoom a picture keeps.
const double MIN_SCALE = double(0.0001f);
} // namespace

XDoorWindowImgEntity::XDoorWindowImgEntity() : XDoorWindowImgEntity(qav::core::NULL_STRING, QString()) {}

// The shorter constructors end in the five-argument one, with -1 as the group index and 0 for both
// sort values.
XDoorWindowImgEntity::XDoorWindowImgEntity(const QString& doorWindowId, const QString& name)
    : XDoorWindowImgEntity(doorWindowId, name, -1, 0, 0)
{
}

// The image starts as the built-in default picture, so an entity saved before a real picture is
// set writes that default to its file.
XDoorWindowImgEntity::XDoorWindowImgEntity(const QString& doorWindowId, const QString& name, int groupIndex,
                                           int sort, int groupSort)
    : XBaseEntity(name), image_(GetDefImage())
{
    SetEntityName(CAPTION);
    SetDoorWindowId(doorWindowId);
    SetGroupIndex(groupIndex);
    SetSort(sort);
    SetGroupSort(groupSort);
}

// The copy shares neither the label nor the textures items: both belong to the shown original.
XDoorWindowImgEntity::XDoorWindowImgEntity(const XDoorWindowImgEntity& other)
    : XBaseEntity(other),
      doorWindowId_(other.doorWindowId_),
      sort_(other.sort_),
      showType_(other.showType_),
      xAngle_(other.xAngle_),
      yAngle_(other.yAngle_),
      isOrtho_(other.isOrtho_),
      scale_(other.scale_),
      xTranslation_(other.xTranslation_),
      yTranslation_(other.yTranslation_),
      luminance_(other.luminance_),
      contrast_(other.contrast_),
      groupIndex_(other.groupIndex_),
      groupSort_(other.groupSort_),
      widthScale_(other.widthScale_),
      heightScale_(other.heightScale_),
      symmetricType_(other.symmetricType_),
      imgX_(other.imgX_),
      imgY_(other.imgY_), image_(other.image_)
{
    // textures_ is not in the list above and starts empty in the copy; with shared items both
    // destructors would delete the same objects.
    SetEntityName(CAPTION);
}

XDoorWindowImgEntity::~XDoorWindowImgEntity() { qDeleteAll(textures_); }

QString XDoorWindowImgEntity::GetDir() { return qav::core::XDataRoot::GetFolder(QStringLiteral("doorWindowImage")); }

// Folder, id and ".png" make up the path, so it changes with the id. An id that is not in UUID
// form gives an empty path, which Save treats as a failed write and GetExists as no file.
QString XDoorWindowImgEntity::GetPath() const
{
    if (!qav::core::XDataRoot::IsUuidId(GetId()))
        return QString();
    return GetDir() + QLatin1Char('/') + GetId() + QStringLiteral(".png");
}

bool XDoorWindowImgEntity::GetExists() const
{
    const QString path = GetPath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QImage XDoorWindowImgEntity::GetDefImage() { return QImage(QStringLiteral(":/img/defImage.png")); }

QPixmap XDoorWindowImgEntity::GetDefPixmap() { return QPixmap(QStringLiteral(":/img/defImage.png")); }

// The entity state picks the course: 4 goes straight to the service without touching a file, 3
// removes the row and then the file, and any other state writes both.
bool XDoorWindowImgEntity::Save(qav::core::XInfo& info)
{
    auto& service = qav::service::doorwindow::XDoorWindowImgService::GetService();
    const auto failed = [&info]() {
        info.SetIsFunResult(false);
        return false;
    };
    if (GetEntityState() == 4)
        return service.Save(this, false, info);
    const QString path = GetPath();
    if (GetEntityState() == 3) {
        // The row goes first, because a deleted file cannot be brought back by a rollback. If the
        // service refuses, the file is still there to match the row.
        qav::core::XTransactionGuard guard;
        if (!service.Save(this, false, info))
            return failed();
        if (guard.GetIsActive() && !guard.Commit()) {
            qav::core::XTransactionOutcome::AppendLastError(info);
            return false;
        }
        // Inside an owner's transaction the owner removes the file after its own commit.
        if (qav::core::XDataSource::GetTransactionDepth() == 0 && !path.isEmpty() && QFileInfo::exists(path))
            QFile::remove(path);
        return true;
    }
    // The file is written beside its place first and only put there once the row is accepted, so
    // a refused row leaves no file and a file that cannot be written leaves no row.
    QSaveFile file(path);
    // The order of these tests matters: the temporary file is created in the target folder, so the
    // folder has to exist before open, and nothing is tried with an empty path. The first failing
    // step ends the chain.
    const bool written = !path.isEmpty() && qav::core::XDataRoot::MakeFolder(GetDir()) && file.open(QIODevice::WriteOnly)
        && image_.save(&file, "PNG");
    if (!written) {
        file.cancelWriting();
        info.Append(10158);
        info.SetIsSuccessOutInfo(true);
        info.SetError();
        return failed();
    }
    // Opened only after the image has been written out, so a failed write returns without having
    // started a transaction.
    qav::core::XTransactionGuard guard;
    if (!service.Save(this, false, info)) {
        file.cancelWriting();
        return failed();
    }
    // The file is put in place while the transaction is still open, so a failure here can still
    // take the row back. With the commit first, a failed move would leave a stored row without its
    // picture.
    if (!qav::core::XFileTool::Commit(file)) {
        guard.Rollback();
        info.Append(10158);
        info.SetIsSuccessOutInfo(true);
        info.SetError();
        return failed();
    }
    if (guard.GetIsActive() && !guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    info.SetIsFunResult(true);
    return true;
}

// Takes over ownership of the items. Going from {a, b} to {b, c} deletes a, keeps b and adds c, so
// a caller must not use dropped items afterwards.
void XDoorWindowImgEntity::SetOpenglTexturesItemVector(const QVector<qav::ui::custom::XOpenglTexturesItem*>& items)
{
    // QVector copies share their data until one is changed, so equal data pointers mean the same
    // content and there is nothing to replace.
    if (&items == &textures_ || items.constData() == textures_.constData())
        return;
    for (qav::ui::custom::XOpenglTexturesItem* item : textures_) {
        if (!items.contains(item))
            delete item;
    }
    textures_ = items;
}

// Copies the view settings out and leaves the entity unchanged; a null target is ignored. The
// luminance goes out as ambientStrength, narrowed to float.
void XDoorWindowImgEntity::GetOpenglParam(qav::ui::custom::XOpenglParam* param) const
{
    if (!param)
        return;
    param->showType = showType_;
    param->xAngle = xAngle_;
    param->yAngle = yAngle_;
    param->isOrtho = isOrtho_;
    param->scale = scale_;
    param->xTranslation = xTranslation_;
    param->yTranslation = yTranslation_;
    param->ambientStrength = float(luminance_);
    param->contrast = contrast_;
}

void XDoorWindowImgEntity::SetOpenglParam(const qav::ui::custom::XOpenglParam* param)
{
    if (!param)
        return;
    showType_ = param->showType;
    // From here on the values pass through the setters and their limits, so reading them back can
    // differ from what was given: a scale of 0 is kept as MIN_SCALE and an ambientStrength of 1.5
    // as 1.0.
    SetXAngle(param->xAngle);
    SetYAngle(param->yAngle);
    SetIsOrtho(param->isOrtho);
    SetScale(param->scale);
    SetXTranslation(param->xTranslation);
    SetYTranslation(param->yTranslation);
    SetLuminance(param->ambientStrength);
    SetContrast(param->contrast);
}

X_COLUMN_SETTER(XDoorWindowImgEntity, SetDoorWindowId, const QString&, doorWindowId_, "door_window_id")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetSort, int, sort_, "sort")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetShowType, int, showType_, "show_type")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetXAngle, double, xAngle_, "x_angle")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetYAngle, double, yAngle_, "y_angle")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetIsOrtho, bool, isOrtho_, "is_ortho")
XDoorWindowImgEntity& XDoorWindowImgEntity::SetScale(double value)
{
    // Zero and negative zooms are raised to the minimum, so the picture cannot collapse or flip.
    // There is no upper limit.
    SetColumnValue(scale_, "scale", value < MIN_SCALE ? MIN_SCALE : value);
    return *this;
}
X_COLUMN_SETTER(XDoorWindowImgEntity, SetXTranslation, double, xTranslation_, "x_translation")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetYTranslation, double, yTranslation_, "y_translation")
XDoorWindowImgEntity& XDoorWindowImgEntity::SetLuminance(double value)
{
    // Held within 0 to 1: 1.3 is stored as 1.0 and -0.2 as 0.0.
    SetColumnValue(luminance_, "luminance", qBound(0.0, value, 1.0));
    return *this;
}
X_COLUMN_SETTER(XDoorWindowImgEntity, SetContrast, double, contrast_, "contrast")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetGroupIndex, int, groupIndex_, "group_index")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetGroupSort, int, groupSort_, "group_sort")
XDoorWindowImgEntity& XDoorWindowImgEntity::SetWidthScale(double value)
{
    // A share from 0 to 1, so 0.4 is kept and 2 becomes 1.
    SetColumnValue(widthScale_, "width_scale", qBound(0.0, value, 1.0));
    return *this;
}

XDoorWindowImgEntity& XDoorWindowImgEntity::SetHeightScale(double value)
{
    SetColumnValue(heightScale_, "height_scale", qBound(0.0, value, 1.0));
    return *this;
}
X_COLUMN_SETTER(XDoorWindowImgEntity, SetSymmetricType, int, symmetricType_, "symmetric_type")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetImgX, double, imgX_, "img_x")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetImgY, double, imgY_, "img_y")

} // namespace qav::entity::doorwindow
