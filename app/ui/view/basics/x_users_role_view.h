// The roles of one user.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "ui/view/basics/x_users_role_link_list.h"

class QGridLayout;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::basics {
class XRoleEntity;
}

namespace qav::ui::view {

// The roles of one user as a grid of check boxes, five to a row: a box per role of the enterprise,
// checked where the user has a link; box changes become link states that Save writes. Closing the
// view asks the open users view to reload its role column.
class XUsersRoleView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity` (the user).
    XUsersRoleView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XUsersRoleView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    const XUsersRoleLinkList& GetLinks() const { return links_; }
    const QList<qav::entity::basics::XRoleEntity*>& GetRoles() const { return roles_; }
    QGridLayout* GetGrid() const { return grid_; }

public slots:
    void Save() override;
    void RoleChanged(int state);

private:
    qav::core::XBaseEntity* entity;
    XUsersRoleLinkList links_;
    QList<qav::entity::basics::XRoleEntity*> roles_; // owned
    QGridLayout* grid_ = nullptr;
};

} // namespace qav::ui::view
