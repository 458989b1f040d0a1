// The purchase to-dos of the signed-in user.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include <QList>

namespace qav::ui::view {

// The purchase to-dos of the signed-in user. This form opens the tab (view type 805) and holds what the
// dispatcher hands it; the table and its operations are built by the view's own work.
class XPurchaseView : public XBaseView
{
    Q_OBJECT
public:
    explicit XPurchaseView(QWidget* parent);
    ~XPurchaseView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    // The open task flows of the view's kinds (owned by the dispatcher's cache).
    void AppendTaskFlow(const QList<qav::entity::jxc::XTaskFlowEntity*>& taskFlows) override;
    const QList<qav::entity::jxc::XTaskFlowEntity*>& GetTaskFlowList() const { return taskFlows; }

private:
    QList<qav::entity::jxc::XTaskFlowEntity*> taskFlows;
};

} // namespace qav::ui::view
