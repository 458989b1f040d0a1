// The cost applications of the enterprise.
#include "ui/view/jxc/x_apply_cost_view.h"
#include "api_cpp/other/x_language.h"

using qav::core::XLanguage;

namespace qav::ui::view {

XApplyCostView::XApplyCostView(QWidget* parent) : XBaseView(800, parent)
{
}

XApplyCostView::~XApplyCostView()
{
    qDeleteAll(waitItems);
}

bool XApplyCostView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1066));
    return true;
}

void XApplyCostView::AppendWaitItemList(const QList<qav::entity::jxc::XApplyCostItemEntity*>& items)
{
    waitItems.append(items);
}

} // namespace qav::ui::view
