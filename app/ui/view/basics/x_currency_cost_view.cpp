// The general cost items of the enterprise.
#include "ui/view/basics/x_currency_cost_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XCurrencyCostView::XCurrencyCostView(QWidget* parent) : XBaseView(603, parent)
{
}

XCurrencyCostView::~XCurrencyCostView() = default;

bool XCurrencyCostView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(882));
    return true;
}

} // namespace qav::ui::view
