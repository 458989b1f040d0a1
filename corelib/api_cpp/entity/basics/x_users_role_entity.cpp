// The link of a user to a role.
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/service/basics/x_users_role_service.h"

namespace qav::entity::basics {

using qav::core::NULL_STRING;

// Joins a user to a role through two id columns, optionally owning the entities behind them.
// Setting an entity also sets its id, while setting an id leaves the held entity alone, so the two
// agree only when changes go through the entity setters. Copies clone both entities, and the
// destructor deletes both.
XUsersRoleEntity::XUsersRoleEntity() : XUsersRoleEntity(NULL_STRING, NULL_STRING) {}

XUsersRoleEntity::XUsersRoleEntity(const QString& usersId, const QString& roleId)
{
    SetUsersId(usersId);
    SetRoleId(roleId);
    SetEditPrivilegesTypeList({704, 702});
}

// Both members start as null, so these setters have nothing to delete on this first call and
// simply take ownership.
XUsersRoleEntity::XUsersRoleEntity(XUsersEntity* user, XRoleEntity* role)
{
    SetUsersEntity(user);
    SetRoleEntity(role);
    SetEditPrivilegesTypeList({704, 702});
}

XUsersRoleEntity::XUsersRoleEntity(const XUsersRoleEntity& other)
    : XBaseEntity(other),
      usersId_(other.usersId_),
      roleId_(other.roleId_),
      usersEntity_(other.usersEntity_ ? other.usersEntity_->Clone() : nullptr),
      roleEntity_(other.roleEntity_ ? other.roleEntity_->Clone() : nullptr)
{
}

XUsersRoleEntity::~XUsersRoleEntity()
{
    // Either pointer may be null, for instance when the link was built from ids, and deleting null
    // does nothing.
    delete usersEntity_;
    delete roleEntity_;
}

XUsersRoleEntity* XUsersRoleEntity::Clone() { return new XUsersRoleEntity(*this); }

void XUsersRoleEntity::SetUsersId(const QString& usersId) { SetColumnValue(usersId_, "users_id", usersId); }
void XUsersRoleEntity::SetRoleId(const QString& roleId) { SetColumnValue(roleId_, "role_id", roleId); }

void XUsersRoleEntity::SetUsersEntity(XUsersEntity* user)
{
    // The comparison keeps a repeated call with the same user from deleting the object whose id is
    // read below.
    if (user != usersEntity_)
        delete usersEntity_;
    usersEntity_ = user;
    SetUsersId(user ? user->GetId() : NULL_STRING);
}

void XUsersRoleEntity::SetRoleEntity(XRoleEntity* role)
{
    if (role != roleEntity_)
        delete roleEntity_;
    roleEntity_ = role;
    // The column follows the entity even when it is cleared: with role "R1" held,
    // SetRoleEntity(nullptr) deletes that role and turns "role_id" from "R1" into the null marker.
    SetRoleId(role ? role->GetId() : NULL_STRING);
}

bool XUsersRoleEntity::Save(qav::core::XInfo& info)
{
    return qav::service::basics::XUsersRoleService::GetService().Save(this, false, info);
}

void XUsersRoleEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    // Names come from the held entities only; a link built from ids adds no user or role part
    // here.
    QString text;
    if (usersEntity_)
        text += QLatin1Char('[') + qav::core::XLanguage::Tr(285) + QLatin1Char('=') + usersEntity_->GetName()
            + QLatin1Char(']');
    if (roleEntity_)
        text += QLatin1Char('[') + qav::core::XLanguage::Tr(284) + QLatin1Char('=') + roleEntity_->GetName()
            + QLatin1Char(']');
    info.Append(text);
}

} // namespace qav::entity::basics
