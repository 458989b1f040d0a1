// A role of an enterprise with the privileges granted to it.
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"

namespace qav::entity::basics {

XRoleEntity::XRoleEntity() : XRoleEntity(qav::core::NULL_STRING, QString()) {}

XRoleEntity::XRoleEntity(const QString& enterpriseId, const QString& name) : XBaseEntity(name)
{
    SetEntityName(284);
    SetEditPrivilegesTypeList({704});
    SetEnterpriseId(enterpriseId);
}

XRoleEntity::XRoleEntity(const XRoleEntity& other) : XBaseEntity(other), enterpriseId_(other.enterpriseId_)
{
    // Each role deletes its own list in the destructor, so the copy needs grants of its own;
    // shared pointers would be deleted twice.
    for (XRolePrivilegesEntity* grant : other.rpList_)
        rpList_.append(grant->Clone());
}

XRoleEntity::~XRoleEntity() { qDeleteAll(rpList_); }

XRoleEntity* XRoleEntity::Clone() { return new XRoleEntity(*this); }

XRoleEntity& XRoleEntity::SetEnterpriseId(const QString& enterpriseId)
{
    SetColumnValue(enterpriseId_, "enterprise_id", enterpriseId);
    return *this;
}

XRoleEntity& XRoleEntity::SetRPList(const QList<XRolePrivilegesEntity*>& list)
{
    qav::core::ReplaceOwnedList(rpList_, list);
    return *this;
}

bool XRoleEntity::Save(qav::core::XInfo& info)
{
    using namespace qav::service::basics;
    // State 3 marks a removal. In the other states just the role row is written, and changed
    // grants in rpList_ have to be saved by the caller.
    if (GetEntityState() != 3)
        return XRoleService::GetService().Save(this, false, info);
    // A removed role takes its grants, their parameters and the links to it along, in one
    // transaction: no grant or link may point at a role that is gone.
    qav::core::XTransactionGuard guard;
    const QList<QVariant> ids{GetId()};
    qav::core::XQueryObject grants;
    grants.AppendParam(qav::core::XQueryParam(QStringLiteral("role_id"), qav::core::XQPO_EQUAL, GetId(), true));
    // Grants and user links are both selected by the same condition, "role_id" equal to this
    // role's id; the copy gives each Remove call its own query object.
    qav::core::XQueryObject links = grants;
    // The order matters: the parameters carry no role id and are found through the role's rows in
    // tb_role_privileges, so they must go before those grants do. The chain stops at the first
    // step that fails, and the role row is reached last.
    const bool ok = XPrivilegesParamService::GetService().RemoveByMainTab(
                        QStringLiteral("role_privileges_id"), QStringLiteral("tb_role_privileges"),
                        QStringLiteral("role_id"), ids, false, info)
        && XRolePrivilegesService::GetService().Remove(grants, false, info)
        && XUsersRoleService::GetService().Remove(links, false, info)
        && XRoleService::GetService().Save(this, false, info);
    // Commit is attempted only after all four steps succeeded. If it fails, the outcome text goes
    // into `info` and the entity states below stay as they were.
    if (ok && !guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    if (!ok) {
        info.SetIsFunResult(false);
        return false;
    }
    // The rows were removed by query and not through these objects, so the held grants and
    // parameters are brought to state 4 by hand. Doing this before the commit would leave them
    // marked as gone after a failed transaction.
    for (XRolePrivilegesEntity* grant : qAsConst(rpList_)) {
        grant->SetEntityState(4);
        for (XPrivilegesParamEntity* param : grant->GetPrivilegesParamList())
            param->SetEntityState(4);
    }
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::entity::basics
