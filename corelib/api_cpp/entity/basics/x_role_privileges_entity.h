// One privilege granted to a role.
#pragma once
#include "api_cpp/entity/basics/x_privileges_entity.h"

namespace qav::entity::basics {

class XRoleEntity;

// A grant of a privilege to a role, with its approval parameters; may own a copy of its role.
class QAV_CORE_API XRolePrivilegesEntity : public XPrivilegesEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "role_id:XRoleEntity")
    Q_PROPERTY(QString role_id READ GetRoleId WRITE SetRoleId)

public:
    XRolePrivilegesEntity();
    XRolePrivilegesEntity(const QString& roleId, qav::core::XPT_TYPE type);
    // Copies the grant and its parameters; the copy holds no role entity.
    XRolePrivilegesEntity(const XRolePrivilegesEntity& other);
    ~XRolePrivilegesEntity() override;

    XRolePrivilegesEntity* Clone() override;

    Q_INVOKABLE const QString& GetRoleId() const { return roleId_; }
    Q_INVOKABLE XRolePrivilegesEntity& SetRoleId(const QString& roleId);

    XRoleEntity* GetRoleEntity() const { return roleEntity_; }
    // Takes ownership of the role and, for a role, sets "role_id" to its id.
    void SetRoleEntity(XRoleEntity* role);

    // The grant row and its parameters in one transaction; the database's outcome.
    bool Save(qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;

private:
    QString roleId_;
    XRoleEntity* roleEntity_ = nullptr; // owned
};

} // namespace qav::entity::basics
