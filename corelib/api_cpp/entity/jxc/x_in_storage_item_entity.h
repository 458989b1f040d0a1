// A stock-in line: one batch of goods that later issues draw on.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::material {
class XMaterialExtendUnitEntity;
} // namespace qav::entity::material

namespace qav::entity::jxc {

class XApplyCostItemEntity;
class XOutStorageItemEntity;
class XWarehouseLocationEntity;

// So far what the stock figures of materials need: the amount and the unit it was booked in (the
// null marker: the base unit) and the issues drawn from the batch (owned). Returns and exchanges
// are not held yet, so their amounts are 0.
class QAV_CORE_API XInStorageItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString in_storage_id READ GetInStorageId WRITE SetInStorageId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(QString semi_finished_id READ GetSemiFinishedId WRITE SetSemiFinishedId)
    Q_PROPERTY(double amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(QString apply_cost_item_id READ GetApplyCostItemId WRITE SetApplyCostItemId)
    Q_PROPERTY(QString storage_id READ GetStorageId WRITE SetStorageId)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(QString process_draw_id READ GetProcessDrawId WRITE SetProcessDrawId)
    Q_PROPERTY(qint64 suggested_retail_price_int64 READ GetSuggestedRetailPriceInt64 WRITE SetSuggestedRetailPriceInt64)

public:
    typedef qav::entity::material::XMaterialExtendUnitEntity Unit;

    XInStorageItemEntity();
    XInStorageItemEntity(const XInStorageItemEntity& other);
    ~XInStorageItemEntity() override;
    XInStorageItemEntity* Clone() override { return new XInStorageItemEntity(*this); }

    Q_INVOKABLE const QString& GetInStorageId() const { return inStorageId_; }
    Q_INVOKABLE XInStorageItemEntity& SetInStorageId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XInStorageItemEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetSemiFinishedId() const { return semiFinishedId_; }
    Q_INVOKABLE XInStorageItemEntity& SetSemiFinishedId(const QString& value);
    Q_INVOKABLE double GetAmound() const { return amound_; }
    Q_INVOKABLE XInStorageItemEntity& SetAmound(double value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XInStorageItemEntity& SetUnitId(const QString& value);

    // The cost-application line it was bought for (type 0), the storage place, and the kind of
    // batch: 0 bought for a cost application, 1 semi-finished good, 2 other goods.
    Q_INVOKABLE const QString& GetApplyCostItemId() const { return applyCostItemId_; }
    Q_INVOKABLE XInStorageItemEntity& SetApplyCostItemId(const QString& value);
    Q_INVOKABLE const QString& GetStorageId() const { return storageId_; }
    Q_INVOKABLE XInStorageItemEntity& SetStorageId(const QString& value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XInStorageItemEntity& SetType(int value);
    // The process drawing a semi-finished batch (type 1) was made for.
    Q_INVOKABLE const QString& GetProcessDrawId() const { return processDrawId_; }
    Q_INVOKABLE XInStorageItemEntity& SetProcessDrawId(const QString& value);

    // Suggested retail price in hundredths of the money unit; -1 when none was set.
    Q_INVOKABLE qint64 GetSuggestedRetailPriceInt64() const { return suggestedRetailPriceInt64_; }
    Q_INVOKABLE XInStorageItemEntity& SetSuggestedRetailPriceInt64(qint64 value);

    // The warehouse locations holding the batch (owned); null and repeats are not taken.
    const QList<XWarehouseLocationEntity*>& GetWlList() const { return locations_; }
    void AppendWl(XWarehouseLocationEntity* location);

    // The loaded cost-application line (owned); a new one frees the one held before.
    XApplyCostItemEntity* GetApplyCostItemEntity() const { return applyCostItem_; }
    void SetApplyCostItemEntity(XApplyCostItemEntity* item);

    QList<XOutStorageItemEntity*>& GetOutStorageItemList() { return outItems_; }
    const QList<XOutStorageItemEntity*>& GetOutStorageItemList() const { return outItems_; }
    // Takes ownership.
    void AppendOutStorageItem(XOutStorageItemEntity* item);

    // The booked amount in base units: the amount for the base unit, amount × rate for a given
    // unit, else 0 and an information log line.
    double GetAmoundByUnit(Unit* unit) const;
    // The issued amount in base units; lines of documents still being edited do not count.
    double GetAmoundByOutStorage(const QList<Unit*>& units) const;
    int GetUnitExchangesAmound(const QList<Unit*>& units) const;
    int GetUnitReturnsAmound(const QList<Unit*>& units) const;

private:
    QString inStorageId_ = qav::core::NULL_STRING;
    QString materialId_ = qav::core::NULL_STRING;
    QString semiFinishedId_ = qav::core::NULL_STRING;
    double amound_ = 0.0;
    QString unitId_ = qav::core::NULL_STRING;
    QString applyCostItemId_ = qav::core::NULL_STRING;
    QString storageId_ = qav::core::NULL_STRING;
    int type_ = 0;
    QString processDrawId_ = qav::core::NULL_STRING;
    XApplyCostItemEntity* applyCostItem_ = nullptr; // owned
    QList<XOutStorageItemEntity*> outItems_; // owned
    qint64 suggestedRetailPriceInt64_ = -1;
    QList<XWarehouseLocationEntity*> locations_; // owned
};

} // namespace qav::entity::jxc
