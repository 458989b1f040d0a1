// Dialog that shows one picture large and saves it at full size.
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QSaveFile>
#include <QStandardPaths>

namespace qav::ui::dialog {

using qav::core::XLanguage;

XImageDialog::XImageDialog() : XImageDialog(nullptr, true) {}

XImageDialog::XImageDialog(QWidget* parent, bool isRenderer) : XBaseDialog(parent), isRenderer(isRenderer)
{
    resize(600, 400);
    mainLayout = new QHBoxLayout(this);
    imageLabel = new QLabel(this);
    imageLabel->setAlignment(Qt::AlignCenter);
    // The label may shrink below the picture shown in it, so that the window can be made smaller.
    imageLabel->setMinimumSize(1, 1);
    mainLayout->addWidget(imageLabel);
    setWindowTitle(XLanguage::Tr(790));
    setStyleSheet(QStringLiteral("background-color:white;"));
    if (isRenderer) {
        renderer = std::make_unique<qav::ui::custom::XOpenglEs20Image>(nullptr);
        uiConfigService->InitOpenglParam(renderer->GetOpenglParam());
        // Outlines are drawn bold whatever the setting says, so that they stay visible when scaled down.
        renderer->GetOpenglParam()->lineWidth = 5.0;
    }
}

XImageDialog::~XImageDialog() = default;

void XImageDialog::Update(qav::entity::doorwindow::XSlabMaterialEntity* entity)
{
    if (!renderer || !entity)
        return;
    qav::entity::doorwindow::XWindowTypeEntity windowType;
    // The drawing looks the sheet's material type up in the enterprise: the stand-alone window type
    // reaches it through the sheet's own window type (taken before the sheet's copies move over).
    if (auto* owner = entity->GetWindowTypeEntity())
        windowType.SetSeriesEnterprise(owner->GetParentByEnterprise());
    windowType.AppendSubByList(entity->GetAloneSubEntityList()); // the window type owns them
    renderer->SetWindowTypeEntity(&windowType);
    QImage image;
    qav::core::XInfo info;
    const bool drawn = renderer->GetImage(image, QSize(2000, 2000), info);
    renderer->SetWindowTypeEntity(nullptr);
    if (drawn)
        SetPixmap(QPixmap::fromImage(image));
    else
        emit SendCommandInfo(info);
}

void XImageDialog::SetPixmap(const QPixmap& newPixmap)
{
    pixmap = newPixmap;
    ShowScaled(size());
}

void XImageDialog::SetPixmap(const QPixmap* newPixmap)
{
    if (newPixmap)
        SetPixmap(*newPixmap);
}

QPixmap XImageDialog::GetShownPixmap() const
{
    return imageLabel->pixmap(Qt::ReturnByValue);
}

void XImageDialog::ShowScaled(const QSize& target)
{
    if (pixmap.isNull() || target.isEmpty()) {
        imageLabel->setPixmap(pixmap);
        return;
    }
    imageLabel->setPixmap(pixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void XImageDialog::resizeEvent(QResizeEvent* event)
{
    XBaseDialog::resizeEvent(event);
    ShowScaled(imageLabel->size());
}

void XImageDialog::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* download = menu.addAction(XLanguage::Tr(1132));
    connect(download, &QAction::triggered, this, &XImageDialog::OnDownloadImg);
    qav::ui::custom::XModalHook::ExecMenu(&menu, event->globalPos());
}

// A name without a suffix, or with one that no image writer knows, gets ".png", so that the format
// is always known; the file is written whole or not at all, and a failure is told to the user.
void XImageDialog::OnDownloadImg()
{
    QString fileName = qav::ui::custom::XModalHook::GetSaveFileName(
        this, XLanguage::Tr(10329), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
        XLanguage::Tr(1) + QStringLiteral("(*.jpg *.png)"));
    if (fileName.isEmpty())
        return;
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        fileName += QStringLiteral(".png");

    QSaveFile file(fileName);
    QString error;
    if (!file.open(QIODevice::WriteOnly))
        error = file.errorString();
    else if (!pixmap.save(&file, QFileInfo(fileName).suffix().toLower().toLatin1().constData()))
        error = QStringLiteral("image encoding failed");
    else if (!qav::core::XFileTool::Commit(file, &error) && error.isEmpty())
        error = file.errorString();
    if (error.isEmpty())
        return;
    file.cancelWriting();
    qav::core::XInfo info(XLanguage::Tr(1132) + QStringLiteral(": ") + fileName + QStringLiteral(" (") + error +
                          QStringLiteral(")"));
    info.SetError();
    emit SendCommandInfo(info);
}

} // namespace qav::ui::dialog
