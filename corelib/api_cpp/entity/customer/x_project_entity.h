// A customer's project: the building order under which engineering jobs are kept.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::customer {

// A project of an enterprise.
class QAV_CORE_API XProjectEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)

public:
    XProjectEntity();
    XProjectEntity(const XProjectEntity& other);
    XProjectEntity* Clone() override { return new XProjectEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XProjectEntity& SetEnterpriseId(const QString& value);

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
};

} // namespace qav::entity::customer
