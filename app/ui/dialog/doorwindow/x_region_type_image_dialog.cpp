// The picture of one polyline region type.
#include "ui/dialog/doorwindow/x_region_type_image_dialog.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XPolylineRegionTypeEntity;

namespace qav::ui::dialog {

namespace {
// Picks, checks and displays the single picture of a region type. The constructor builds the
// widgets and displays the current picture, and AddBtnClicked replaces it: it validates the picked
// file, then either uploads it (client type 2) or writes a scaled PNG to the region type's path.
// Both branches end in Show, which keeps one entry in the image list. Problems found before the
// branch are emitted through Tell, while the outcome of an upload goes to the status label.
constexpr int MAX_PICTURE_MIB = 5;
constexpr int SIDE = 200;

// Writes the image as PNG through a save file, so an interrupted write leaves the old picture.
bool WritePng(const QImage& image, const QString& path)
{
    // The file at path is replaced only by the commit at the end. Both early returns leave the
    // save file uncommitted, and its destructor then discards what was written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "PNG"))
        return false;
    return qav::core::XFileTool::Commit(file);
}
} // namespace

XRegionTypeImageDialog::XRegionTypeImageDialog(int clientType, const QString& enterpriseId, bool mayEdit,
                                               qav::core::XBaseEntity* regionType, QWidget* parent)
    : XBaseDialog(parent)
    , clientType_(clientType)
    , enterpriseId_(enterpriseId)
    , mayEdit_(mayEdit)
    , regionType_(qobject_cast<XPolylineRegionTypeEntity*>(regionType))
{
    // The cast gives null for a null pointer as well as for an entity of another type. The
    // constructor then stops before any widget exists, so images_, status_ and complete_ stay null
    // and AddBtnClicked has to test regionType_ first.
    if (!regionType_) {
        X_LOG_INFO << QStringLiteral("多边形区域类型实体为空");
        return;
    }
    resize(600, 300);
    setWindowTitle(XLanguage::Tr(801));
    auto* layout = new QVBoxLayout(this);
    images_ = new qav::ui::custom::XEnhanceImageListWidget(this, XLanguage::Tr({95, 1273, 126}), true, false, false,
                                                           false, true, false);
    layout->addWidget(images_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    complete_ = new QPushButton(XLanguage::Tr(130), this);
    buttons->addWidget(complete_);
    layout->addLayout(buttons);
    auto* labels = new QHBoxLayout();
    status_ = new QLabel(this);
    labels->addWidget(status_);
    layout->addLayout(labels);
    connect(images_, &qav::ui::custom::XEnhanceImageListWidget::AddBtnClicked, this,
            &XRegionTypeImageDialog::AddBtnClicked);
    connect(complete_, &QPushButton::clicked, this, &XRegionTypeImageDialog::CompleteBtnClicked);

    if (clientType_ == 2) {
        // The service's own fetch, on a copy: the caller's record keeps its picture as it was.
        std::unique_ptr<XPolylineRegionTypeEntity> copy(regionType_->Clone());
        qav::service::doorwindow::XPolylineRegionTypeService::GetService().QueryParam(
            {copy.get()}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("prti"), QStringLiteral("prtin")}));
        // A null image means that the fetch brought no picture; the list then stays empty.
        if (!copy->GetImage().isNull())
            Show(copy->GetImage());
    } else if (regionType_->GetExists()) {
        Show(QImage(regionType_->GetPath()));
    }
}

XRegionTypeImageDialog::~XRegionTypeImageDialog() = default;

void XRegionTypeImageDialog::Show(const QImage& image)
{
    // Clearing before the insert at position 0 keeps the list at one entry, however often the
    // picture is replaced.
    images_->GetImageListView()->RemoveAllData();
    images_->GetImageListView()->InsertData(0, regionType_->GetId(), QPixmap::fromImage(image), regionType_->GetTitle());
}

// Takes the info by value because the signal wants a non-const reference: a temporary such as
// XInfo(507) could not be bound to it directly.
void XRegionTypeImageDialog::Tell(XInfo info) { emit SendCommandInfo(info); }

void XRegionTypeImageDialog::CompleteBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(1);
}

void XRegionTypeImageDialog::AddBtnClicked()
{
    if (!regionType_)
        return;
    if (!mayEdit_) {
        Tell(XInfo(507));
        return;
    }
    const QString start = qav::core::XFileTool::GetStartFolder(qav::X_APPLICATION.fileDialogFolder);
    const QString path = qav::ui::custom::XModalHook::GetOpenFileName(
        nullptr, XLanguage::Tr(10021), start, XLanguage::Tr(126) + QStringLiteral("(*.png *.jpg *.jpeg)"));
    const QFileInfo picked(path);
    // The next file dialog of the program starts where this pick was made.
    if (picked.isFile())
        qav::X_APPLICATION.fileDialogFolder = picked.absolutePath();
    // An empty path, a path that is not a regular file and a file that is not an image all end in
    // the same message 10021.
    if (path.isEmpty() || !picked.isFile() || !qav::core::XFileTool::IsImageFile(path).isImage) {
        Tell(XInfo(10021));
        return;
    }
    XInfo refusal;
    // The check fills refusal with the reason, so the message passed on is the checker's own. It
    // runs before the mode is chosen and therefore limits uploads and local pictures alike.
    if (!qav::core::XFileTool::GetIsSizeInRange(picked.size(), MAX_PICTURE_MIB, refusal)) {
        Tell(refusal);
        return;
    }
    if (clientType_ == 2) {
        XInfo info;
        if (auto* network = qav::core::XObjectRepository::X_NETWORK) {
            network->Upload(QStringLiteral("/client/uploadImage"),
                            {{QStringLiteral("entityId"), regionType_->GetId()},
                             {QStringLiteral("enterpriseId"), enterpriseId_},
                             {QStringLiteral("type"), QStringLiteral("polylineRegionType")}},
                            path, info);
        } else {
            // Without a network client nothing was sent. The result is set to false explicitly so
            // that the test below does not display a picture that was never stored.
            info.Append(648);
            info.SetIsFunResult(false);
        }
        status_->setText(info.GetInfo());
        // After an upload the picked file itself is displayed, at its own size; the scaling to
        // SIDE belongs to the local branch.
        if (info.GetIsFunResult())
            Show(QImage(path));
        return;
    }
    // Local: the picture becomes a 200 x 200 PNG named by the region type's id (aspect ignored).
    const QString target = regionType_->GetPath();
    // A 400 x 100 picture is squeezed to 200 x 200. If the file cannot be decoded, the image is
    // null and scaling it gives null again, which the next test catches.
    const QImage image = QImage(path).scaled(SIDE, SIDE, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The order matters: the tests on path and image come first, so a refused picture creates no
    // folder, and the folder must exist before WritePng opens its file in it.
    if (target.isEmpty() || image.isNull() || !qav::core::XDataRoot::MakeFolder(XPolylineRegionTypeEntity::GetDir())
        || !WritePng(image, target)) {
        XInfo info(10021);
        info.SetError();
        Tell(info);
        return;
    }
    // Reads the picture back from the target, so the list displays what was stored and not the
    // picked original.
    Show(QImage(target));
}

} // namespace qav::ui::dialog
