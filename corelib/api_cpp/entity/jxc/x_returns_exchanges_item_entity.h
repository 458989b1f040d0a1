// A line of a returns-and-exchanges document: an amount taken from one stock batch.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {
class XMaterialExtendUnitEntity;
}

namespace qav::entity::jxc {

class XInStorageItemEntity;
class XReturnsExchangesEntity;

// The stock batch (stock-in line) and the amount in the unit of unit_id (the null marker: the
// material's base unit). Owns the loaded batch and document copies it holds.
class QAV_CORE_API XReturnsExchangesItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "returns_exchanges_id:XReturnsExchangesEntity")
    Q_CLASSINFO("FreeProperties", "in_storage_item_id,unit_id")
    Q_PROPERTY(QString returns_exchanges_id READ GetReturnsExchangesId WRITE SetReturnsExchangesId)
    Q_PROPERTY(QString in_storage_item_id READ GetInStorageItemId WRITE SetInStorageItemId)
    Q_PROPERTY(double amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)

public:
    typedef qav::entity::material::XMaterialExtendUnitEntity Unit;

    XReturnsExchangesItemEntity();
    XReturnsExchangesItemEntity(const QString& returnsExchangesId, const QString& inStorageItemId);
    XReturnsExchangesItemEntity(const XReturnsExchangesItemEntity& other);
    XReturnsExchangesItemEntity& operator=(const XReturnsExchangesItemEntity&) = delete;
    ~XReturnsExchangesItemEntity() override;
    XReturnsExchangesItemEntity* Clone() override { return new XReturnsExchangesItemEntity(*this); }

    Q_INVOKABLE const QString& GetReturnsExchangesId() const { return returnsExchangesId_; }
    Q_INVOKABLE XReturnsExchangesItemEntity& SetReturnsExchangesId(const QString& value);
    Q_INVOKABLE const QString& GetInStorageItemId() const { return inStorageItemId_; }
    Q_INVOKABLE XReturnsExchangesItemEntity& SetInStorageItemId(const QString& value);
    Q_INVOKABLE double GetAmound() const { return amound_; }
    Q_INVOKABLE XReturnsExchangesItemEntity& SetAmound(double value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XReturnsExchangesItemEntity& SetUnitId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XReturnsExchangesItemEntity& SetRemark(const QString& value);

    // Loaded copies (owned): a setter frees the one held before and changes no column.
    XInStorageItemEntity* GetInStorageItemEntity() const { return inStorageItem_; }
    void SetInStorageItemEntity(XInStorageItemEntity* batch);
    XReturnsExchangesEntity* GetReturnsExchangesEntity() const { return document_; }
    void SetReturnsExchangesEntity(XReturnsExchangesEntity* document);

    // The amount in the base unit: the amount itself for the base unit, else times the rate of the
    // unit of unit_id found among `units`; a missing unit counts 0 with an information log line.
    double GetAmoundByUnit(const QList<Unit*>& units) const;
    // By the given unit (its id is not compared); no unit for a line in an extension unit: 0.
    double GetUnitAmound(const Unit* unit) const;

    // The row only; the database's outcome. An insert or update on a batch whose material is gone
    // is refused (XGoneMaterialCheck).
    bool Save(qav::core::XInfo& info) override;

private:
    QString returnsExchangesId_ = qav::core::NULL_STRING;
    QString inStorageItemId_ = qav::core::NULL_STRING;
    double amound_ = 0;
    QString unitId_ = qav::core::NULL_STRING;
    QString remark_;
    XInStorageItemEntity* inStorageItem_ = nullptr; // owned
    XReturnsExchangesEntity* document_ = nullptr;   // owned
};

} // namespace qav::entity::jxc
