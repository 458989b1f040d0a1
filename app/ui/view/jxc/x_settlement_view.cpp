// The settlements of the enterprise.
#include "ui/view/jxc/x_settlement_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XSettlementView::XSettlementView(QWidget* parent) : XBaseView(815, parent)
{
}

XSettlementView::~XSettlementView() = default;

bool XSettlementView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1158));
    return true;
}

} // namespace qav::ui::view
