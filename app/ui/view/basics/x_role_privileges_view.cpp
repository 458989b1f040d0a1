// The privileges of one role.
#include "ui/view/basics/x_role_privileges_view.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"

using qav::core::XInfo;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XPrivilegesParamEntity;
using qav::entity::basics::XRoleEntity;
using qav::entity::basics::XRolePrivilegesEntity;

namespace qav::ui::view {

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
    for (XRolePrivilegesEntity* grant : loaded)
        grants << grant;
    if (!info.GetIsFunResult())
        return false;
    QList<QVariant> ids;
    for (XRolePrivilegesEntity* grant : loaded) {
        grant->SetRoleEntity(role->Clone());
        if (grant->GetId() != qav::core::NULL_STRING && !ids.contains(grant->GetId()))
            ids << grant->GetId();
    }
    if (!ids.isEmpty()) {
        XQueryObject byGrant;
        byGrant.AppendParam(XQueryParam(QStringLiteral("role_privileges_id"), qav::core::XQPO_IN, ids, true));
        byGrant.GetQueryProjections().SetOrder(QStringLiteral("sort"));
        const QList<XPrivilegesParamEntity*> params =
            qav::service::basics::XPrivilegesParamService::GetService().GetAll(byGrant, info);
        AttachParams(grants, params, "role_privileges_id");
        qDeleteAll(params);
        if (!info.GetIsFunResult())
            return false;
    }
    for (XPrivilegesEntity* grant : grants)
        grant->SetEntityState(2);
    return true;
}

XPrivilegesEntity* XRolePrivilegesView::NewPrivileges(qav::core::XPT_TYPE type)
{
    return new XRolePrivilegesEntity(entity->GetId(), type);
}

} // namespace qav::ui::view
