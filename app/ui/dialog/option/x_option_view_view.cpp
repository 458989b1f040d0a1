// The view page of the option dialog: the look of the design and section views and the cashier.
#include "ui/dialog/option/x_option_view_view.h"
#include "api_cpp/other/x_language.h"
#include "ui/dialog/option/x_cashier_tab.h"
#include "ui/dialog/option/x_option_create_window_type_tab.h"
#include "ui/dialog/option/x_option_material_section_tab.h"

namespace qav::ui::dialog {

XOptionViewView::XOptionViewView(QWidget* parent) : XOptionBaseView(parent)
{
    SetTitle(qav::core::XLanguage::Tr(7));
    Add(new XOptionCreateWindowTypeTab(nullptr));
    Add(new XOptionMaterialSectionTab(nullptr));
    Add(new XCashierTab(nullptr));
}

XOptionViewView::~XOptionViewView() = default;

void XOptionViewView::Add(XOptionBaseTab* tab)
{
    AddTab(tab);
    tabs << tab;
}

} // namespace qav::ui::dialog
