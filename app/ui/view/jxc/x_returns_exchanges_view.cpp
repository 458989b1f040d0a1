// The returns and exchanges of the enterprise.
#include "ui/view/jxc/x_returns_exchanges_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XReturnsExchangesView::XReturnsExchangesView(QWidget* parent) : XBaseView(834, parent)
{
}

XReturnsExchangesView::~XReturnsExchangesView() = default;

bool XReturnsExchangesView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1382));
    return true;
}

} // namespace qav::ui::view
