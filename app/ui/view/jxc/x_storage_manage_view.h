// One warehouse.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// One warehouse. This form opens the tab (view type 808) for its entity and names it; the table
// and its operations are built by the view's own work.
class XStorageManageView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XStorageManageView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XStorageManageView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* entity;
};

} // namespace qav::ui::view
