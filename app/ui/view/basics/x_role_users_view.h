// The users of one role.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "ui/view/basics/x_users_role_link_list.h"

class QGridLayout;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::basics {
class XUsersEntity;
}

namespace qav::ui::view {

// The users of one role as a grid of check boxes, five to a row: a box per user of the enterprise
// (named with name and phone so that namesakes differ), checked where the user has a link to the
// role; box changes become link states that Save writes.
class XRoleUsersView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity` (the role).
    XRoleUsersView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XRoleUsersView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    const XUsersRoleLinkList& GetLinks() const { return links_; }
    const QList<qav::entity::basics::XUsersEntity*>& GetUsers() const { return users_; }
    QGridLayout* GetGrid() const { return grid_; }

public slots:
    void Save() override;
    void UsersChanged(int state);

private:
    qav::core::XBaseEntity* entity;
    XUsersRoleLinkList links_;
    QList<qav::entity::basics::XUsersEntity*> users_; // owned
    QGridLayout* grid_ = nullptr;
};

} // namespace qav::ui::view
