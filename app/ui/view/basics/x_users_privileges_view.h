// The privileges of one user.
#pragma once
#include "ui/view/basics/x_privileges_edit_view.h"

namespace qav::ui::view {

// The privileges granted directly to one user of the enterprise and their approval parameters
// (view type 706).
class XUsersPrivilegesView : public XPrivilegesEditView
{
    Q_OBJECT
public:
    // Takes over `entity` (the user).
    XUsersPrivilegesView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XUsersPrivilegesView() override;

protected:
    bool LoadPrivileges(QList<qav::entity::basics::XPrivilegesEntity*>& grants, qav::core::XInfo& info) override;
    qav::entity::basics::XPrivilegesEntity* NewPrivileges(qav::core::XPT_TYPE type) override;
};

} // namespace qav::ui::view
