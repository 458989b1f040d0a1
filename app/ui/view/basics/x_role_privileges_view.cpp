// The privileges of one role.
#include "ui/view/basics/x_role_privileges_view.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"

using qav::core::XInfo;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XRoleEntity;
using qav::entity::basics::XRolePrivilegesEntity;

namespace qav::ui::view {

// Supplies the role-specific half of a privilege editor: XPrivilegesEditView drives the view, and
// this class tells it which grants the role has and how to build a new one. LoadPrivileges reads
// the grants by role id, ties each to the role and then has the approval parameters loaded for
// them. Both overrides work on the `entity` handed to the constructor.
XRolePrivilegesView::XRolePrivilegesView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XPrivilegesEditView(704, entity, 1052, parent)
{
    SetHelpType(50);
    SetSavePrivilegesTypeList({704});
}

XRolePrivilegesView::~XRolePrivilegesView() = default;

bool XRolePrivilegesView::LoadPrivileges(QList<XPrivilegesEntity*>& grants, XInfo& info)
{
    auto* role = qobject_cast<XRoleEntity*>(entity);
    if (!role) {
        info.Append(10064);
        return false;
    }
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("role_id"), qav::core::XQPO_EQUAL, role->GetId(), true));
    query.GetQueryProjections().SetOrder(QStringLiteral("privileges_type"));
    const QList<XRolePrivilegesEntity*> loaded =
        qav::service::basics::XRolePrivilegesService::GetService().GetAll(query, info);
    // Filled before the result is checked, so that rows from a failed read still reach the
    // caller's list.
    for (XRolePrivilegesEntity* grant : loaded)
        grants << grant;
    if (!info.GetIsFunResult())
        return false;
    // A clone per grant, so that no grant shares the role object with another or with the view.
    for (XRolePrivilegesEntity* grant : loaded)
        grant->SetRoleEntity(role->Clone());
    return LoadParams(grants, "role_privileges_id", info);
}

XPrivilegesEntity* XRolePrivilegesView::NewPrivileges(qav::core::XPT_TYPE type)
{
    return new XRolePrivilegesEntity(entity->GetId(), type);
}

} // namespace qav::ui::view
