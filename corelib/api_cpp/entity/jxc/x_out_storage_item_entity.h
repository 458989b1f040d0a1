// A stock-out line issued from one stock batch.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::jxc {

class XOutStorageEntity;

// So far the batch it draws on, the amount and its unit (the null marker: the base unit), and
// its loaded document (owned).
class QAV_CORE_API XOutStorageItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString in_storage_item_id READ GetInStorageItemId WRITE SetInStorageItemId)
    Q_PROPERTY(double amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(QString out_storage_id READ GetOutStorageId WRITE SetOutStorageId)

public:
    XOutStorageItemEntity();
    XOutStorageItemEntity(const XOutStorageItemEntity& other);
    ~XOutStorageItemEntity() override;
    XOutStorageItemEntity* Clone() override { return new XOutStorageItemEntity(*this); }

    Q_INVOKABLE const QString& GetInStorageItemId() const { return inStorageItemId_; }
    Q_INVOKABLE XOutStorageItemEntity& SetInStorageItemId(const QString& value);
    Q_INVOKABLE double GetAmound() const { return amound_; }
    Q_INVOKABLE XOutStorageItemEntity& SetAmound(double value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XOutStorageItemEntity& SetUnitId(const QString& value);

    // The stock-out document the line belongs to.
    Q_INVOKABLE const QString& GetOutStorageId() const { return outStorageId_; }
    Q_INVOKABLE XOutStorageItemEntity& SetOutStorageId(const QString& value);

    XOutStorageEntity* GetOutStorageEntity() const { return outStorage_; }
    // Takes ownership; deletes the document held before unless it is the one given.
    void SetOutStorageEntity(XOutStorageEntity* document);

private:
    QString inStorageItemId_ = qav::core::NULL_STRING;
    double amound_ = 0.0;
    QString unitId_ = qav::core::NULL_STRING;
    QString outStorageId_ = qav::core::NULL_STRING;
    XOutStorageEntity* outStorage_ = nullptr; // owned
};

} // namespace qav::entity::jxc
