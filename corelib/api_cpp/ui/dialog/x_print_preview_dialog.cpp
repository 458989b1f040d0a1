// The print preview of report forms and print templates.
#include "api_cpp/ui/dialog/x_print_preview_dialog.h"
#include <QGuiApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>

namespace qav::ui::dialog {

XPrintPreviewDialog::XPrintPreviewDialog(QWidget* parent) : QPrintPreviewDialog(parent, Qt::WindowFlags())
{
    QPrinter* printer = this->printer();
    printer->setFullPage(true);
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    // The preview opens on the screen's work area with one whole page in view: without a window
    // manager to maximise it (or before it does), its own size hint would be a strip of toolbar.
    if (auto* preview = findChild<QPrintPreviewWidget*>())
        preview->fitInView();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->availableGeometry());
}

XPrintPreviewDialog::~XPrintPreviewDialog() = default;

void XPrintPreviewDialog::SetPageOrientation(QPageLayout::Orientation orientation)
{
    printer()->setPageOrientation(orientation);
}

void XPrintPreviewDialog::SetPageSize(const QSizeF& size)
{
    printer()->setPageSize(QPageSize(size, QPageSize::Millimeter));
}

} // namespace qav::ui::dialog
