// The print preview of report forms and print templates.
#include "api_cpp/ui/dialog/x_print_preview_dialog.h"
#include <QPrinter>

namespace qav::ui::dialog {

XPrintPreviewDialog::XPrintPreviewDialog(QWidget* parent) : QPrintPreviewDialog(parent, Qt::WindowFlags())
{
    QPrinter* printer = this->printer();
    printer->setFullPage(true);
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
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
