// The section editing tab of the option dialog's view page.
#pragma once
#include "api_cpp/ui/dialog/x_option_base_tab.h"

namespace qav::ui::custom {
class XNumberEditWidget;
}

namespace qav::ui::dialog {

// The dash length of the inner-shell line in a material's cross-section, written at once.
class XOptionMaterialSectionTab : public XOptionBaseTab
{
    Q_OBJECT
public:
    explicit XOptionMaterialSectionTab(QWidget* parent);
    ~XOptionMaterialSectionTab() override;

    qav::ui::custom::XNumberEditWidget* GetDashLengthEdit() const { return dashLengthEdit; }

private slots:
    void WidgetChanged();

private:
    qav::ui::custom::XNumberEditWidget* dashLengthEdit = nullptr;
};

} // namespace qav::ui::dialog
