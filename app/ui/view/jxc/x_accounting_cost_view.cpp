// The accounting cost items of the enterprise.
#include "ui/view/jxc/x_accounting_cost_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XAccountingCostView::XAccountingCostView(QWidget* parent) : XBaseView(801, parent)
{
}

XAccountingCostView::~XAccountingCostView() = default;

bool XAccountingCostView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1064));
    return true;
}

} // namespace qav::ui::view
