// The material plan of one engineering job or one production batch.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::entity::customer {
class XEngineeringEntity;
}
namespace qav::entity::produce {
class XBatchEntity;
}

namespace qav::ui::view {

// Shows the material plan of an engineering job or of a batch. This form holds the owner and
// names its tab; the plan lines are built by the material views' work.
class XMaterialPlanView : public XBaseView
{
    Q_OBJECT
public:
    // Each takes over its entity.
    XMaterialPlanView(qav::entity::customer::XEngineeringEntity* engineering, QWidget* parent);
    XMaterialPlanView(qav::entity::produce::XBatchEntity* batch, QWidget* parent);
    ~XMaterialPlanView() override;

    qav::entity::customer::XEngineeringEntity* GetEngineering() const { return engineering; }
    qav::entity::produce::XBatchEntity* GetBatch() const { return batch; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::entity::customer::XEngineeringEntity* engineering = nullptr;
    qav::entity::produce::XBatchEntity* batch = nullptr;
};

} // namespace qav::ui::view
