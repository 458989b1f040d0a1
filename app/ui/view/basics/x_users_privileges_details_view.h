// The privilege details of one user.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::view {

// The privilege details of one user. This form opens the tab (view type 707) for its entity and names it; the table
// and its operations are built by the view's own work.
class XUsersPrivilegesDetailsView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity`.
    XUsersPrivilegesDetailsView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XUsersPrivilegesDetailsView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

private:
    qav::core::XBaseEntity* entity;
};

} // namespace qav::ui::view
