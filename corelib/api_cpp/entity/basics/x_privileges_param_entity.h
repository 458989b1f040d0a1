// Approval parameters of a privilege grant: per-approval and monthly limits and a ranking.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::basics {

class XPrivilegesEntity;
class XUsersEntity;

// One set of approval limits of a user or role grant, optionally for one project or engineering
// job. Approval views check an amount against it (IsInAuth); approver routing orders candidates
// by it (IsPriorityGT). Negative limits mean "no limit".
class QAV_CORE_API XPrivilegesParamEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "role_privileges_id:XRolePrivilegesEntity,users_privileges_id:XUsersPrivilegesEntity")
    Q_CLASSINFO("FreeProperties", "entity_id")
    Q_PROPERTY(QString users_privileges_id READ GetUsersPrivilegesId WRITE SetUsersPrivilegesId)
    Q_PROPERTY(QString role_privileges_id READ GetRolePrivilegesId WRITE SetRolePrivilegesId)
    Q_PROPERTY(QString entity_id READ GetEntityId WRITE SetEntityId)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(double size_every READ GetSizeEvery WRITE SetSizeEvery)
    Q_PROPERTY(double size_monty READ GetSizeMonty WRITE SetSizeMonty)

public:
    XPrivilegesParamEntity();
    XPrivilegesParamEntity(const QString& usersPrivilegesId, const QString& rolePrivilegesId, const QString& entityId,
                           int sort);
    // Copies the columns; the owner grant and the loaded entity stay null.
    XPrivilegesParamEntity(const XPrivilegesParamEntity& other);
    ~XPrivilegesParamEntity() override;

    XPrivilegesParamEntity* Clone() override;
    // Saves this row alone through its service; the database's outcome (a grant saves its
    // parameters together with itself).
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetUsersPrivilegesId() const { return usersPrivilegesId_; }
    Q_INVOKABLE XPrivilegesParamEntity& SetUsersPrivilegesId(const QString& id);
    Q_INVOKABLE const QString& GetRolePrivilegesId() const { return rolePrivilegesId_; }
    Q_INVOKABLE XPrivilegesParamEntity& SetRolePrivilegesId(const QString& id);
    Q_INVOKABLE const QString& GetEntityId() const { return entityId_; }
    Q_INVOKABLE XPrivilegesParamEntity& SetEntityId(const QString& id);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XPrivilegesParamEntity& SetSort(int sort);
    Q_INVOKABLE double GetSizeEvery() const { return sizeEvery_; }
    Q_INVOKABLE XPrivilegesParamEntity& SetSizeEvery(double size);
    Q_INVOKABLE double GetSizeMonty() const { return sizeMonty_; }
    Q_INVOKABLE XPrivilegesParamEntity& SetSizeMonty(double size);

    // The grant whose parameter list holds this record (not owned).
    XPrivilegesEntity* GetPrivilegesEntity() const { return owner_; }
    void SetPrivilegesEntity(XPrivilegesEntity* owner) { owner_ = owner; }
    // The loaded project or engineering job of "entity_id" (owned).
    qav::core::XBaseEntity* GetEntity() const { return entity_; }
    void SetEntity(qav::core::XBaseEntity* entity);

    // Checks an approval of `amount` with `monthAmount` already approved this month: one text part
    // per step; an exceeded limit makes `info` a warning with function result false.
    void IsInAuth(double amount, double monthAmount, qav::core::XInfo& info);
    // Whether approver 1 ranks before approver 2: a present parameter first, then smaller sort,
    // smaller monthly limit, smaller per-approval limit, smaller id. Without both parameters the
    // earlier-created user first; a null user ranks last.
    static bool IsPriorityGT(const XUsersEntity* user1, const XPrivilegesParamEntity* param1,
                             const XUsersEntity* user2, const XPrivilegesParamEntity* param2);

private:
    QString usersPrivilegesId_;
    QString rolePrivilegesId_;
    QString entityId_;
    int sort_ = 0;
    double sizeEvery_ = 0.0;
    double sizeMonty_ = 0.0;
    XPrivilegesEntity* owner_ = nullptr; // not owned: the grant owns this record
    qav::core::XBaseEntity* entity_ = nullptr; // owned
};

} // namespace qav::entity::basics
