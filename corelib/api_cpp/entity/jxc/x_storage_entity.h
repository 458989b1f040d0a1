// A warehouse of an enterprise, grouped under a warehouse classification.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::jxc {

class XJxcClassifyEntity;
class XShelfEntity;

// So far its columns; what the services do with it comes with them.
class QAV_CORE_API XStorageEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString jxcClassify_id READ GetJxcClassifyId WRITE SetJxcClassifyId)

public:
    XStorageEntity();
    XStorageEntity(const XStorageEntity& other);
    ~XStorageEntity() override;
    XStorageEntity* Clone() override { return new XStorageEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XStorageEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetJxcClassifyId() const { return jxcClassifyId_; }
    Q_INVOKABLE XStorageEntity& SetJxcClassifyId(const QString& value);

    // The loaded classification (owned), or null.
    XJxcClassifyEntity* GetJxcClassifyEntity() const { return jxcClassify_; }
    // Frees the node held before, keeps `classify` and points jxcClassify_id at it (the null
    // marker for null).
    void SetJxcClassifyEntity(XJxcClassifyEntity* classify);
    // The loaded shelves (owned).
    const QList<XShelfEntity*>& GetShelfList() const { return shelves_; }
    // Frees the shelves held before (those not in `shelves`) and takes `shelves`.
    void SetShelfList(const QList<XShelfEntity*>& shelves);

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString jxcClassifyId_ = qav::core::NULL_STRING;
    XJxcClassifyEntity* jxcClassify_ = nullptr;
    QList<XShelfEntity*> shelves_;
};

} // namespace qav::entity::jxc
