// The pictures of one material.
#include "ui/dialog/material/x_material_image_dialog.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/material/x_material_image_service.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/service/x_result.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialImageEntity;

namespace qav::ui::dialog {

namespace {
// Shows the stored pictures of a material and passes each edit straight to the picture service, so
// closing has nothing left to save. The constructor loads the records and fills the view; the
// editing slots then test mayEdit_ first and report refusals through Tell, which emits
// SendCommandInfo. Adding checks the picked file, saves a record, and then uploads the file for
// client type 2 or writes a scaled PNG locally. The record comes first because its id is needed
// for the upload and the file path; if the second step fails, the record is removed again.
constexpr int MAX_PICTURE_MIB = 5;
// Used for width and height alike. The proportions are not kept: an 800 x 400 picture is squeezed
// to 200 x 200.
constexpr int SIDE = 200;

// Writes the picture whole or not at all; the reason when it was not written.
QString WritePng(const QImage& image, const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure on the
    // way leaves an existing picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!image.save(&file, "PNG")) {
        // Discards the temporary file, so the half-written data cannot reach the target path.
        file.cancelWriting();
        return file.errorString();
    }
    QString why;
    // An empty string means success, and AddBtnClicked relies on that when it decides whether to
    // take the record back.
    return qav::core::XFileTool::Commit(file, &why) ? QString() : why;
}
} // namespace

XMaterialImageDialog::XMaterialImageDialog(int clientType, const QString& enterpriseId, bool mayEdit,
                                           const QString& materialId, QWidget* parent)
    : XBaseDialog(parent), clientType_(clientType), enterpriseId_(enterpriseId), mayEdit_(mayEdit),
      materialId_(materialId)
{
    resize(600, 300);
    setWindowTitle(XLanguage::Tr(801));
    auto* layout = new QVBoxLayout(this);
    images_ = new qav::ui::custom::XEnhanceImageListWidget(this, XLanguage::Tr(616), true, true, true, false, true,
                                                           false);
    layout->addWidget(images_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    auto* complete = new QPushButton(XLanguage::Tr(130), this);
    buttons->addWidget(complete);
    layout->addLayout(buttons);
    auto* labels = new QHBoxLayout();
    default_ = new QLabel(this);
    status_ = new QLabel(this);
    labels->addWidget(default_);
    labels->addWidget(status_);
    layout->addLayout(labels);
    connect(complete, &QPushButton::clicked, this, &XMaterialImageDialog::CompleteBtnClicked);
    connect(images_, &qav::ui::custom::XEnhanceImageListWidget::AddBtnClicked, this,
            &XMaterialImageDialog::AddBtnClicked);
    auto* view = images_->GetImageListView();
    connect(view, &qav::ui::custom::XImageListView::DelBtnClicked, this, &XMaterialImageDialog::DelBtnClicked);
    // Limits a label typed into the view to the length the entity sets for a name, since
    // ItemLabelChanged stores the text as it comes.
    view->SetLabelMaxLength(XMaterialImageEntity::NAME_MAX_LENGTH);
    connect(view, &qav::ui::custom::XImageListView::SendItemLabelChanged, this,
            &XMaterialImageDialog::ItemLabelChanged);
    connect(view, &qav::ui::custom::XImageListView::DoubleEntityClicked, this,
            &XMaterialImageDialog::DoubleEntityClicked);

    auto& service = qav::service::material::XMaterialImageService::GetService();
    qav::core::XResult<XMaterialImageEntity> pictures;
    service.GetAll(QStringLiteral("material_id"), materialId_, pictures);
    QString defaultName;
    bool hasDefault = false;
    if (pictures.isResult) {
        // The extra parameter has to be queried before the loop below asks each picture for its
        // pixmap. An empty list needs no query.
        if (clientType_ == 2 && !pictures.list.isEmpty())
            service.QueryParam(pictures.list, qav::core::XBeanTool::InitLoadMap({QStringLiteral("min")}));
        int row = 0;
        for (XMaterialImageEntity* picture : pictures.list) {
            view->InsertData(row++, picture->GetId(), picture->GetPixmap(), picture->GetName());
            // If several records carry the default flag, the last one in the list gives the name
            // shown.
            if (picture->GetIsDef()) {
                hasDefault = true;
                defaultName = picture->GetName();
            }
        }
    }
    // If loading failed or no record is the default, the empty name makes ShowDefault put its
    // substitute text there.
    ShowDefault(hasDefault ? defaultName : QString());
}

XMaterialImageDialog::~XMaterialImageDialog() = default;

// The info is taken by value because the signal needs a modifiable reference. That lets callers
// pass a temporary such as XInfo(507), and a receiver's changes stay in the copy.
void XMaterialImageDialog::Tell(XInfo info) { emit SendCommandInfo(info); }

void XMaterialImageDialog::ShowDefault(const QString& name)
{
    default_->setText(XLanguage::Tr(52) + QStringLiteral(":") + (name.isEmpty() ? XLanguage::Tr(161) : name));
}

void XMaterialImageDialog::CompleteBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(1);
}

void XMaterialImageDialog::AddBtnClicked()
{
    // Refused before the file dialog opens, so the user does not pick a file in vain.
    if (!mayEdit_) {
        Tell(XInfo(507));
        return;
    }
    const QString path = qav::ui::custom::XModalHook::GetOpenFileName(
        nullptr, XLanguage::Tr(10021), qav::core::XFileTool::GetStartFolder(qav::X_APPLICATION.fileDialogFolder),
        XLanguage::Tr(126) + QStringLiteral("(*.png *.jpg *.jpeg)"));
    // A cancelled dialog gives an empty path, for which isFile() is false, so the remembered
    // folder stays unchanged.
    const QFileInfo picked(path);
    // The next file dialog of the program starts where this pick was made.
    if (picked.isFile())
        qav::X_APPLICATION.fileDialogFolder = picked.absolutePath();
    // Cancelling ends here too and is reported with the same 10021 as a file that is not an image.
    if (path.isEmpty() || !picked.isFile() || !qav::core::XFileTool::IsImageFile(path).isImage) {
        Tell(XInfo(10021));
        return;
    }
    XInfo refusal;
    // Checked on the file size before decoding, so an oversized file is never loaded into memory.
    // The callee fills in the reason that is shown.
    if (!qav::core::XFileTool::GetIsSizeInRange(picked.size(), MAX_PICTURE_MIB, refusal)) {
        Tell(refusal);
        return;
    }
    // A file named as a picture that is none (another file renamed, a cut-off PNG) is refused
    // before anything is stored.
    const QImage picture(path);
    if (picture.isNull()) {
        XInfo info(qav::core::XFormatTool::QuoteValue(picked.fileName()) + XLanguage::Tr(30007));
        info.SetError();
        Tell(info);
        return;
    }
    auto& service = qav::service::material::XMaterialImageService::GetService();
    // The record takes the picked file's name as its picture name, which is also the label shown
    // in the view later.
    XMaterialImageEntity record(enterpriseId_, materialId_, picked.fileName(), false);
    XInfo saved;
    // Nothing has been uploaded or written at this point, so a failed save can simply return. From
    // here on, each failure has to remove the row again.
    if (!service.Save(&record, false, saved)) {
        saved.SetError();
        Tell(saved);
        return;
    }
    auto* view = images_->GetImageListView();
    // For this client type the picked file is uploaded unscaled and no local copy is written.
    if (clientType_ == 2) {
        XInfo info;
        if (auto* network = qav::core::XObjectRepository::X_NETWORK) {
            network->Upload(QStringLiteral("/client/uploadImage"),
                            {{QStringLiteral("entityId"), record.GetId()},
                             {QStringLiteral("enterpriseId"), enterpriseId_},
                             {QStringLiteral("type"), QStringLiteral("materialImage")}},
                            path, info);
        } else {
            // Without a network object the info is marked as failed by hand, so the check below
            // takes the same way back as after a failed upload.
            info.Append(648);
            info.SetIsFunResult(false);
        }
        // Set for success and failure alike, so the label tells how the latest upload went.
        status_->setText(info.GetInfo());
        // The number of pictures present is the index of the new last row: with three shown, the
        // new one goes to row 3, counted from zero.
        if (info.GetIsFunResult())
            view->InsertData(view->GetAllIdList().size(), record.GetId(), QPixmap(path), record.GetName());
        else
            service.Remove(record.GetId(), false);
        return;
    }
    const QImage image = picture.scaled(SIDE, SIDE, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QString target = record.GetPath();
    QString why;
    // The first step that fails supplies the reason and the later ones are skipped. The folder has
    // to exist before WritePng opens its file there. If the folder cannot be made, its path serves
    // as the reason.
    if (target.isEmpty())
        why = QStringLiteral("no file name");
    else if (!qav::core::XDataRoot::MakeFolder(XMaterialImageEntity::GetDir()))
        why = XMaterialImageEntity::GetDir();
    else
        why = WritePng(image, target);
    if (!why.isEmpty()) {
        // The stored row goes again: no row without its picture file.
        service.Remove(record.GetId(), false);
        XInfo info(XLanguage::Tr(30003) + QStringLiteral(": ") + why);
        info.SetError();
        Tell(info);
        return;
    }
    // The pixmap is read back from the stored file, so the view shows the scaled picture rather
    // than the one picked.
    view->InsertData(view->GetAllIdList().size(), record.GetId(), QPixmap(target), record.GetName());
}

// The row goes and, once it is gone, its local picture file too (it used to stay behind).
void XMaterialImageDialog::DelBtnClicked(const QString& imgId)
{
    if (!mayEdit_) {
        Tell(XInfo(507));
        return;
    }
    auto& service = qav::service::material::XMaterialImageService::GetService();
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, imgId, true));
    XInfo info;
    // The row goes before the file. If removing it fails, the file and the view entry both stay,
    // and the picture remains complete.
    if (!service.Remove(query, false, info)) {
        info.SetError();
        Tell(info);
        return;
    }
    // An entity with just the id set is enough to work out the file path, so the record need not
    // be loaded before it is deleted.
    XMaterialImageEntity removed;
    removed.SetId(imgId);
    const QString file = removed.GetPath();
    // A missing file is no error, as with a picture that was uploaded and has no local copy.
    if (!file.isEmpty() && QFile::exists(file))
        QFile::remove(file);
    images_->GetImageListView()->RemoveData(imgId);
    default_->setText(XLanguage::Tr(52) + QStringLiteral(":"));
}

void XMaterialImageDialog::ItemLabelChanged(const QString& strEntityId, const QString& text)
{
    if (!mayEdit_) {
        Tell(XInfo(507));
        return;
    }
    // Writes the name field of this one row and leaves the picture file alone, so renaming does
    // not move anything on disk.
    qav::service::material::XMaterialImageService::GetService().Update(QStringLiteral("name"), text, strEntityId, false);
}

void XMaterialImageDialog::DoubleEntityClicked(const QString& id)
{
    if (!mayEdit_) {
        Tell(XInfo(507));
        return;
    }
    XInfo info;
    const QString name = qav::service::material::XMaterialImageService::GetService().SetDef(id, info);
    // A refused change keeps the default shown, which is still the stored one.
    if (name.isEmpty() && !info.GetInfo().isEmpty()) {
        info.SetError();
        Tell(info);
        return;
    }
    ShowDefault(name);
}

} // namespace qav::ui::dialog
