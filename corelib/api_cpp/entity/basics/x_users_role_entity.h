// The link of a user to a role.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::basics {

class XRoleEntity;
class XUsersEntity;

// Gives a user a role; as loaded for the privilege decision it owns a copy of the role with the
// role's grants (and may own a copy of the user).
class QAV_CORE_API XUsersRoleEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("LinkProperties", "role_id:XRoleEntity")
    Q_CLASSINFO("FreeProperties", "users_id")
    Q_PROPERTY(QString users_id READ GetUsersId WRITE SetUsersId)
    Q_PROPERTY(QString role_id READ GetRoleId WRITE SetRoleId)

public:
    XUsersRoleEntity();
    XUsersRoleEntity(const QString& usersId, const QString& roleId);
    // Takes ownership of both; a null one leaves its id the null marker.
    XUsersRoleEntity(XUsersEntity* user, XRoleEntity* role);
    // Copies the columns and clones the user and the role when held.
    XUsersRoleEntity(const XUsersRoleEntity& other);
    ~XUsersRoleEntity() override;

    XUsersRoleEntity* Clone() override;

    Q_INVOKABLE const QString& GetUsersId() const { return usersId_; }
    Q_INVOKABLE void SetUsersId(const QString& usersId);
    Q_INVOKABLE const QString& GetRoleId() const { return roleId_; }
    Q_INVOKABLE void SetRoleId(const QString& roleId);

    XUsersEntity* GetUsersEntity() const { return usersEntity_; }
    XRoleEntity* GetRoleEntity() const { return roleEntity_; }
    // Take ownership and set the matching id column to the entity's id, or to the null marker.
    void SetUsersEntity(XUsersEntity* user);
    void SetRoleEntity(XRoleEntity* role);

    // Saves the link row; the database's outcome.
    bool Save(qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;

private:
    QString usersId_;
    QString roleId_;
    XUsersEntity* usersEntity_ = nullptr; // owned
    XRoleEntity* roleEntity_ = nullptr;   // owned
};

} // namespace qav::entity::basics
