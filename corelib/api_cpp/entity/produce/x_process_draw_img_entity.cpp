// A picture attached to a process drawing.
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>

namespace qav::entity::produce {

using qav::core::XInfo;
using qav::core::XLanguage;

// Keeps a picture's database row and its PNG file in step. The image in memory starts as the
// placeholder, is replaced through SetImage and reaches the disk when Save calls SaveImg, which
// derives the file name from the entity id. SaveImg returns the entity itself, so its success has
// to be read from the function result in the XInfo that travels through the calls. GetProperty and
// GetPrintPropertyList share the field name "img", which lets a print template ask for the
// picture.
XProcessDrawImgEntity::XProcessDrawImgEntity() : XProcessDrawImgEntity(qav::core::NULL_STRING, 0, 0, false) {}

XProcessDrawImgEntity::XProcessDrawImgEntity(const QString& processDrawId, int groupIndex, int sort, bool isOpen)
    : image_(GetDefImage())
{
    SetProcessDrawId(processDrawId);
    SetGroupIndex(groupIndex);
    SetSort(sort);
    SetIsOpen(isOpen);
}

XProcessDrawImgEntity::XProcessDrawImgEntity(const XProcessDrawImgEntity& other)
    : XBaseEntity(other), processDrawId_(other.processDrawId_), sort_(other.sort_), isOpen_(other.isOpen_),
      groupIndex_(other.groupIndex_), image_(other.image_)
{
}

X_COLUMN_SETTER(XProcessDrawImgEntity, SetProcessDrawId, const QString&, processDrawId_, "process_draw_id")
X_COLUMN_SETTER(XProcessDrawImgEntity, SetSort, int, sort_, "sort")
X_COLUMN_SETTER(XProcessDrawImgEntity, SetIsOpen, bool, isOpen_, "is_open")
X_COLUMN_SETTER(XProcessDrawImgEntity, SetGroupIndex, int, groupIndex_, "group_index")

qav::ui::custom::XImageLabel* XProcessDrawImgEntity::GetImageLabel() const
{
    // The pointer is kept as a QObject because the header only forward-declares the label class.
    // The cast holds because SetImageLabel, which accepts nothing but an XImageLabel, is what
    // fills it; after the label is destroyed the result is null.
    return static_cast<qav::ui::custom::XImageLabel*>(label_.data());
}

void XProcessDrawImgEntity::SetImageLabel(qav::ui::custom::XImageLabel* label) { label_ = label; }

QString XProcessDrawImgEntity::GetDir() { return qav::core::XDataRoot::GetFolder(QStringLiteral("processDrawImage")); }

QString XProcessDrawImgEntity::GetPath() const
{
    // An id in another form gives an empty path, which GetExists takes as no file and SaveImg as a
    // failure, so such an id never becomes part of a file name.
    if (!qav::core::XDataRoot::IsUuidId(GetId()))
        return QString();
    return GetDir() + QLatin1Char('/') + GetId() + QStringLiteral(".png");
}

bool XProcessDrawImgEntity::GetExists() const
{
    const QString path = GetPath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QImage XProcessDrawImgEntity::GetDefImage() { return QImage(QStringLiteral(":/img/defImage.png")); }

XProcessDrawImgEntity& XProcessDrawImgEntity::SaveImg(XInfo& info)
{
    const QString path = GetPath();
    if (path.isEmpty()) {
        info.Append(XLanguage::Tr(10158));
        info.SetIsSuccessOutInfo(true);
        info.SetIsFunResult(false);
        return *this;
    }
    if (GetIsDelEntityState()) {
        // A file that is already gone is what a deletion wants; only one that stays is a failure.
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            info.Append(QStringLiteral("加工图纸缩略图文件删除权限不足或已占用"));
            info.SetIsFunResult(false);
        } else {
            info.SetIsFunResult(true);
        }
        return *this;
    }
    // QSaveFile does not create folders, so the folder has to be there before the file is opened.
    qav::core::XDataRoot::MakeFolder(GetDir());
    QSaveFile file(path);
    // The chain stops at the first failure. A null image cannot be encoded, so it fails here too,
    // and without a commit QSaveFile drops its temporary data and leaves an earlier picture as it
    // was.
    const bool written = file.open(QIODevice::WriteOnly) && image_.save(&file, "PNG") && qav::core::XFileTool::Commit(file);
    if (!written) {
        info.Append(XLanguage::Tr(10158));
        info.SetIsSuccessOutInfo(true);
    }
    info.SetIsFunResult(written);
    return *this;
}

bool XProcessDrawImgEntity::Save(XInfo& info)
{
    // Chooses the order of file and commit below. SaveImg asks for the state again by itself, so
    // it must still read as deleted after the service call for the file to be removed and not
    // written.
    const bool deleting = GetIsDelEntityState();
    qav::core::XTransactionGuard guard;
    bool ok = qav::service::produce::XProcessDrawImgService::GetService().Save(this, false, info);
    // A new file is written before the commit (a refused write rolls the row back); a removal
    // waits for the commit, so that a rolled-back deletion keeps its file.
    if (ok && !deleting) {
        SaveImg(info);
        ok = info.GetIsFunResult();
    }
    if (ok && guard.GetIsActive() && !guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        ok = false;
    }
    if (!ok) {
        guard.Rollback();
        // SaveImg may have left the result true before a commit that then failed, so it is
        // overwritten here.
        info.SetIsFunResult(false);
        return false;
    }
    // The row's removal is already final at this point, so false from here means that the file
    // stayed, not that the row did.
    if (deleting) {
        SaveImg(info);
        return info.GetIsFunResult();
    }
    info.SetIsFunResult(true);
    return true;
}

void XProcessDrawImgEntity::GetProperty(const QString& name, XInfo& info)
{
    XBaseEntity::GetProperty(name, info);
    // A name the base class has answered keeps that answer; an unknown name leaves the function
    // result false.
    if (info.GetIsFunResult() || name != QLatin1String("img"))
        return;
    info.AppendParam(QStringLiteral("value"), QPixmap::fromImage(image_));
    info.SetIsFunResult(true);
}

void XProcessDrawImgEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                                 QList<qav::entity::print::XPrintWidgetEntity*>& list)
{
    if (type != 7) {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        return;
    }
    // The field name must match the one GetProperty answers. The object is handed over through the
    // list and is not freed here.
    list.append(new qav::entity::print::XPrintWidgetEntity(QStringLiteral("img"), XLanguage::Tr(126),
                                                           XLanguage::Tr(126), 3));
}

} // namespace qav::entity::produce
