// A warehouse location: an amount of one stock batch placed in a storehouse, maybe on a shelf.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {
class XMaterialExtendUnitEntity;
}

namespace qav::entity::jxc {

// The placed amount counts in the unit of unit_id (the null marker, or an id that is none of the
// material's units: the base unit); a display location holds goods on show.
class QAV_CORE_API XWarehouseLocationEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString in_storage_item_id READ GetInStorageItemId WRITE SetInStorageItemId)
    Q_PROPERTY(QString storage_id READ GetStorageId WRITE SetStorageId)
    Q_PROPERTY(QString shelf_id READ GetShelfId WRITE SetShelfId)
    Q_PROPERTY(double amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(bool is_display READ GetIsDisplay WRITE SetIsDisplay)
    Q_PROPERTY(QString pos_number READ GetPosNumber WRITE SetPosNumber)

public:
    XWarehouseLocationEntity();
    XWarehouseLocationEntity(const QString& inStorageItemId, const QString& storageId);
    XWarehouseLocationEntity* Clone() override { return new XWarehouseLocationEntity(*this); }

    Q_INVOKABLE const QString& GetInStorageItemId() const { return inStorageItemId_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetInStorageItemId(const QString& value);
    Q_INVOKABLE const QString& GetStorageId() const { return storageId_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetStorageId(const QString& value);
    Q_INVOKABLE const QString& GetShelfId() const { return shelfId_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetShelfId(const QString& value);
    Q_INVOKABLE double GetAmound() const { return amound_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetAmound(double value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetUnitId(const QString& value);
    Q_INVOKABLE bool GetIsDisplay() const { return isDisplay_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetIsDisplay(bool value);
    Q_INVOKABLE const QString& GetPosNumber() const { return posNumber_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetPosNumber(const QString& value);

    // The placed amount in the base unit (see the class comment).
    double GetAmoundByUnit(const QList<qav::entity::material::XMaterialExtendUnitEntity*>& units) const;

    bool Save(qav::core::XInfo& info) override;

private:
    QString inStorageItemId_;
    QString storageId_;
    QString shelfId_;
    double amound_ = 0;
    QString unitId_;
    bool isDisplay_ = false;
    QString posNumber_;
};

} // namespace qav::entity::jxc
