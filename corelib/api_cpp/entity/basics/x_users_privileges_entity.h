// One privilege granted directly to a user.
#pragma once
#include "api_cpp/entity/basics/x_privileges_entity.h"

namespace qav::entity::basics {

class XUsersEntity;

// A direct grant of a privilege to a user of an enterprise, with its approval parameters; may own
// a copy of its user.
class QAV_CORE_API XUsersPrivilegesEntity : public XPrivilegesEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "users_id")
    Q_PROPERTY(QString users_id READ GetUsersId WRITE SetUsersId)
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)

public:
    XUsersPrivilegesEntity();
    XUsersPrivilegesEntity(const QString& enterpriseId, const QString& usersId, qav::core::XPT_TYPE type);
    // Copies the grant and its parameters, and clones the user when one is held.
    XUsersPrivilegesEntity(const XUsersPrivilegesEntity& other);
    ~XUsersPrivilegesEntity() override;

    XUsersPrivilegesEntity* Clone() override;

    Q_INVOKABLE const QString& GetUsersId() const { return usersId_; }
    Q_INVOKABLE XUsersPrivilegesEntity& SetUsersId(const QString& usersId);
    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XUsersPrivilegesEntity& SetEnterpriseId(const QString& enterpriseId);

    XUsersEntity* GetUsersEntity() const { return usersEntity_; }
    // Takes ownership of the user and, for a user, sets "users_id" to its id.
    void SetUsersEntity(XUsersEntity* user);

    // The grant row and its parameters in one transaction; the database's outcome.
    bool Save(qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;

private:
    QString usersId_;
    QString enterpriseId_;
    XUsersEntity* usersEntity_ = nullptr; // owned
};

} // namespace qav::entity::basics
