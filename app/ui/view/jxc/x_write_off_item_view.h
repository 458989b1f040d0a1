// The lines of one write-off (a cost application).
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::entity::jxc {
class XApplyCostEntity;
}

namespace qav::ui::view {

// The lines of one write-off (a cost application). This form opens the tab (view type 817) for its record
// and names it; the table and its operations are built by the view's own work.
class XWriteOffItemView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XWriteOffItemView(qav::entity::jxc::XApplyCostEntity* entity, QWidget* parent);
    ~XWriteOffItemView() override;

    qav::entity::jxc::XApplyCostEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::entity::jxc::XApplyCostEntity* entity;
};

} // namespace qav::ui::view
