// One privilege granted directly to a user.
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"

namespace qav::entity::basics {

// Stores a privilege granted straight to a user, adding user and enterprise ids to what
// XPrivilegesEntity keeps. The user object is optional and owned: copying clones it, and replacing
// or destroying the grant deletes it. Saving hands the row to the service from inside
// SaveWithParams, so row and parameters share one transaction.
XUsersPrivilegesEntity::XUsersPrivilegesEntity()
    : XUsersPrivilegesEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, 0)
{
}

XUsersPrivilegesEntity::XUsersPrivilegesEntity(const QString& enterpriseId, const QString& usersId,
                                               qav::core::XPT_TYPE type)
    : XPrivilegesEntity(type)
{
    SetEnterpriseId(enterpriseId);
    SetUsersId(usersId);
    SetEditPrivilegesTypeList({702});
    SetUsersOrRole(true);
}

// Each copy needs its own user, since both destructors delete theirs. Cloning a user also clones
// its role links, department and direct grants, so copying a grant that holds one can be costly.
XUsersPrivilegesEntity::XUsersPrivilegesEntity(const XUsersPrivilegesEntity& other)
    : XPrivilegesEntity(other),
      usersId_(other.usersId_),
      enterpriseId_(other.enterpriseId_),
      usersEntity_(other.usersEntity_ ? other.usersEntity_->Clone() : nullptr)
{
    SetUsersOrRole(true);
}

XUsersPrivilegesEntity::~XUsersPrivilegesEntity() { delete usersEntity_; }

XUsersPrivilegesEntity* XUsersPrivilegesEntity::Clone() { return new XUsersPrivilegesEntity(*this); }

XUsersPrivilegesEntity& XUsersPrivilegesEntity::SetUsersId(const QString& usersId)
{
    SetColumnValue(usersId_, "users_id", usersId);
    return *this;
}

XUsersPrivilegesEntity& XUsersPrivilegesEntity::SetEnterpriseId(const QString& enterpriseId)
{
    SetColumnValue(enterpriseId_, "enterprise_id", enterpriseId);
    return *this;
}

void XUsersPrivilegesEntity::SetUsersEntity(XUsersEntity* user)
{
    // Passing the user already held must not delete it, as the pointer is stored again and read
    // below. A different user ends the life of the old one, along with pointers taken from
    // GetUsersEntity.
    if (user != usersEntity_)
        delete usersEntity_;
    usersEntity_ = user;
    // Null drops the held user but leaves "users_id" as it was, unlike XUsersRoleEntity, which
    // resets its column.
    if (user)
        SetUsersId(user->GetId());
}

bool XUsersPrivilegesEntity::Save(qav::core::XInfo& info)
{
    // The callback writes the grant row alone and reports into the rowInfo it is given, not the
    // outer info.
    return SaveWithParams(info, [this](qav::core::XInfo& rowInfo) {
        return qav::service::basics::XUsersPrivilegesService::GetService().Save(this, false, rowInfo);
    });
}

void XUsersPrivilegesEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    QString text;
    if (usersEntity_)
        text += QLatin1Char('[') + qav::core::XLanguage::Tr(285) + QLatin1Char('=') + usersEntity_->GetName()
            + QLatin1Char(']');
    // The type is printed as its number, so type 702 ends the text with "=702]".
    text += QLatin1Char('[') + qav::core::XLanguage::Tr(279) + QLatin1Char('=') + QString::number(GetPrivilegesType())
        + QLatin1Char(']');
    info.Append(text);
}

} // namespace qav::entity::basics
