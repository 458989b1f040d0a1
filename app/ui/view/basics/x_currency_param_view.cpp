// The general parameters of the enterprise.
#include "ui/view/basics/x_currency_param_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

// Passes view type 602 to the base view; InitUiAndData then sets the title and returns true in
// every case, leaving info untouched.
XCurrencyParamView::XCurrencyParamView(QWidget* parent) : XBaseView(602, parent)
{
}

XCurrencyParamView::~XCurrencyParamView() = default;

bool XCurrencyParamView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(779));
    return true;
}

} // namespace qav::ui::view
