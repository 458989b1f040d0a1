// One privilege granted to a role.
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"

namespace qav::entity::basics {

XRolePrivilegesEntity::XRolePrivilegesEntity() : XRolePrivilegesEntity(qav::core::NULL_STRING, 0) {}

XRolePrivilegesEntity::XRolePrivilegesEntity(const QString& roleId, qav::core::XPT_TYPE type)
    : XPrivilegesEntity(type)
{
    SetEntityName(1052);
    SetEditPrivilegesTypeList({704});
    SetRoleId(roleId);
    // The base class starts out as a user grant, so the role side has to be set here.
    SetUsersOrRole(false);
}

XRolePrivilegesEntity::XRolePrivilegesEntity(const XRolePrivilegesEntity& other)
    : XPrivilegesEntity(other), roleId_(other.roleId_)
{
    // The base copy constructor does not carry the flag over, so it is set again. roleEntity_
    // stays null, because two grants owning one role would both delete it.
    SetUsersOrRole(false);
}

XRolePrivilegesEntity::~XRolePrivilegesEntity() { delete roleEntity_; }

XRolePrivilegesEntity* XRolePrivilegesEntity::Clone() { return new XRolePrivilegesEntity(*this); }

XRolePrivilegesEntity& XRolePrivilegesEntity::SetRoleId(const QString& roleId)
{
    SetColumnValue(roleId_, "role_id", roleId);
    return *this;
}

void XRolePrivilegesEntity::SetRoleEntity(XRoleEntity* role)
{
    // The role already held is not deleted when it is passed again, but its id is still copied
    // below, which picks up an id that changed meanwhile. Null deletes the held role and leaves
    // "role_id" as it was.
    if (role != roleEntity_)
        delete roleEntity_;
    roleEntity_ = role;
    if (role)
        SetRoleId(role->GetId());
}

bool XRolePrivilegesEntity::Save(qav::core::XInfo& info)
{
    // The callback writes the grant row alone; SaveWithParams decides when it runs and adds the
    // parameters around it.
    return SaveWithParams(info, [this](qav::core::XInfo& rowInfo) {
        return qav::service::basics::XRolePrivilegesService::GetService().Save(this, false, rowInfo);
    });
}

void XRolePrivilegesEntity::ToString(qav::core::XInfo& info)
{
    // The base text comes first, and nothing is added to it when the base reports failure.
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    QString text;
    if (roleEntity_)
        text += QLatin1Char('[') + qav::core::XLanguage::Tr(284) + QLatin1Char('=') + roleEntity_->GetName()
            + QLatin1Char(']');
    text += QLatin1Char('[') + qav::core::XLanguage::Tr(279) + QLatin1Char('=') + QString::number(GetPrivilegesType())
        + QLatin1Char(']');
    info.Append(text);
}

} // namespace qav::entity::basics
