// The privileges of one role.
#pragma once
#include "ui/view/basics/x_privileges_edit_view.h"

namespace qav::ui::view {

// The privileges granted to one role and the approval parameters of those grants (view type 704).
class XRolePrivilegesView : public XPrivilegesEditView
{
    Q_OBJECT
public:
    // Takes over `entity` (the role).
    XRolePrivilegesView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XRolePrivilegesView() override;

protected:
    bool LoadPrivileges(QList<qav::entity::basics::XPrivilegesEntity*>& grants, qav::core::XInfo& info) override;
    qav::entity::basics::XPrivilegesEntity* NewPrivileges(qav::core::XPT_TYPE type) override;
};

} // namespace qav::ui::view
