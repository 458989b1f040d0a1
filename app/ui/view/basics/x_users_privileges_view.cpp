// The privileges of one user.
#include "ui/view/basics/x_users_privileges_view.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"

using qav::core::XInfo;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XUsersEntity;
using qav::entity::basics::XUsersPrivilegesEntity;

namespace qav::ui::view {

// The base class receives the entity and drives loading and saving; this class supplies only what
// differs for a user, namely how grants are read and how a new one is made.
XUsersPrivilegesView::XUsersPrivilegesView(qav::core::XBaseEntity* entity, QWidget* parent)
    : XPrivilegesEditView(706, entity, 504, parent)
{
    SetHelpType(53);
    SetSavePrivilegesTypeList({702});
}

XUsersPrivilegesView::~XUsersPrivilegesView() = default;

bool XUsersPrivilegesView::LoadPrivileges(QList<XPrivilegesEntity*>& grants, XInfo& info)
{
    // Yields null both for a missing entity and for one of another type, so either case ends with
    // message 10064.
    auto* user = qobject_cast<XUsersEntity*>(entity);
    if (!user) {
        info.Append(10064);
        return false;
    }
    XQueryObject query;
    // Both conditions are needed: the user id alone would also bring in grants the same user has
    // in another enterprise.
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, GetEnterpriseId(), true));
    query.AppendParam(XQueryParam(QStringLiteral("users_id"), qav::core::XQPO_EQUAL, user->GetId(), true));
    query.GetQueryProjections().SetOrder(QStringLiteral("privileges_type"));
    const QList<XUsersPrivilegesEntity*> loaded =
        qav::service::basics::XUsersPrivilegesService::GetService().GetAll(query, info);
    // Handed over before the result is checked, so that whatever was read reaches the caller's
    // list even when the query reports a failure.
    for (XUsersPrivilegesEntity* grant : loaded)
        grants << grant;
    if (!info.GetIsFunResult())
        return false;
    // Each grant gets its own copy of the user; the view's entity is not shared among them.
    for (XUsersPrivilegesEntity* grant : loaded)
        grant->SetUsersEntity(user->Clone());
    return LoadParams(grants, "users_privileges_id", info);
}

XPrivilegesEntity* XUsersPrivilegesView::NewPrivileges(qav::core::XPT_TYPE type)
{
    return new XUsersPrivilegesEntity(GetEnterpriseId(), entity->GetId(), type);
}

} // namespace qav::ui::view
