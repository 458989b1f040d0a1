// The print preview of report forms and print templates.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QPageLayout>
#include <QPrintPreviewDialog>

namespace qav::ui::dialog {

// The standard preview with its printer prepared for the reports: full-page painting, A4
// landscape, no margins; the report form keeps its own margins.
class QAV_CORE_API XPrintPreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    explicit XPrintPreviewDialog(QWidget* parent = nullptr);
    ~XPrintPreviewDialog() override;

    void SetPageOrientation(QPageLayout::Orientation orientation);
    // The paper size in millimetres.
    void SetPageSize(const QSizeF& size);
};

} // namespace qav::ui::dialog
