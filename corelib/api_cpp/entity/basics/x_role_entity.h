// A role of an enterprise with the privileges granted to it.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::basics {

class XRolePrivilegesEntity;

// A named role of an enterprise; owns its grants (the grants are saved on their own).
class QAV_CORE_API XRoleEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)

public:
    XRoleEntity();
    XRoleEntity(const QString& enterpriseId, const QString& name);
    // Copies the column and clones every grant; the clones hold no role entity.
    XRoleEntity(const XRoleEntity& other);
    ~XRoleEntity() override;

    XRoleEntity* Clone() override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XRoleEntity& SetEnterpriseId(const QString& enterpriseId);

    // The grants (pointers still owned by the role).
    QList<XRolePrivilegesEntity*> GetRPList() const { return rpList_; }
    // Deletes the held grants, then takes the given ones.
    XRoleEntity& SetRPList(const QList<XRolePrivilegesEntity*>& list);

    // Saves the role row only (grants save on their own); removing the role removes its grants,
    // their parameters and the links to it with it. The database's outcome.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_;
    QList<XRolePrivilegesEntity*> rpList_; // owned
};

} // namespace qav::entity::basics
