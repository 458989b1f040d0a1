// A role of an enterprise with the privileges granted to it.
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/service/basics/x_role_service.h"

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
    for (XRolePrivilegesEntity* held : qAsConst(rpList_)) {
        if (!list.contains(held))
            delete held;
    }
    rpList_.clear();
    for (XRolePrivilegesEntity* grant : list) {
        if (grant && !rpList_.contains(grant))
            rpList_.append(grant);
    }
    return *this;
}

bool XRoleEntity::Save(qav::core::XInfo& info)
{
    return qav::service::basics::XRoleService::GetService().Save(this, false, info);
}

} // namespace qav::entity::basics
