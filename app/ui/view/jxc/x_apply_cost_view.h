// The cost applications of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include <QList>

namespace qav::ui::view {

// The cost applications of the enterprise. This form opens the tab (view type 800) and holds what the
// dispatcher hands it; the table and its operations are built by the view's own work.
class XApplyCostView : public XBaseView
{
    Q_OBJECT
public:
    explicit XApplyCostView(QWidget* parent);
    ~XApplyCostView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    // Takes over the handed-over application lines into the waiting table.
    void AppendWaitItemList(const QList<qav::entity::jxc::XApplyCostItemEntity*>& items);
    const QList<qav::entity::jxc::XApplyCostItemEntity*>& GetWaitItemList() const { return waitItems; }

private:
    QList<qav::entity::jxc::XApplyCostItemEntity*> waitItems; // owned
};

} // namespace qav::ui::view
