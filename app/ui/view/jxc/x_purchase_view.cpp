// The purchase to-dos of the signed-in user.
#include "ui/view/jxc/x_purchase_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XPurchaseView::XPurchaseView(QWidget* parent) : XBaseView(805, parent)
{
}

XPurchaseView::~XPurchaseView() = default;

bool XPurchaseView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1443));
    return true;
}

void XPurchaseView::AppendTaskFlow(const QList<qav::entity::jxc::XTaskFlowEntity*>& flows)
{
    taskFlows.append(flows);
}

} // namespace qav::ui::view
