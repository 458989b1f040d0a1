// The lines of one cost application.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// The lines of one cost application. This form opens the tab (view type 802) for its entity and names it; the table
// and its operations are built by the view's own work.
class XApplyCostItemView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XApplyCostItemView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XApplyCostItemView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;
    // Lets an examiner edit the lines.
    void SetIsExamineEdit(bool isExamineEdit) { this->isExamineEdit = isExamineEdit; }
    bool GetIsExamineEdit() const { return isExamineEdit; }

private:
    qav::core::XBaseEntity* entity;
    bool isExamineEdit = false;
};

} // namespace qav::ui::view
