// A warehouse of an enterprise, grouped under a warehouse classification.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::jxc {

// So far its columns; what the services do with it comes with them.
class QAV_CORE_API XStorageEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString jxcClassify_id READ GetJxcClassifyId WRITE SetJxcClassifyId)

public:
    XStorageEntity();
    XStorageEntity(const XStorageEntity& other);
    XStorageEntity* Clone() override { return new XStorageEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XStorageEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetJxcClassifyId() const { return jxcClassifyId_; }
    Q_INVOKABLE XStorageEntity& SetJxcClassifyId(const QString& value);

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString jxcClassifyId_ = qav::core::NULL_STRING;
};

} // namespace qav::entity::jxc
