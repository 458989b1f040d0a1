// A line of a returns-and-exchanges document: an amount taken from one stock batch.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {
class XMaterialExtendUnitEntity;
}

namespace qav::entity::jxc {

// The stock batch (stock-in line) and the amount in the unit of unit_id (the null marker: the
// material's base unit).
class QAV_CORE_API XReturnsExchangesItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString returns_exchanges_id READ GetReturnsExchangesId WRITE SetReturnsExchangesId)
    Q_PROPERTY(QString in_storage_item_id READ GetInStorageItemId WRITE SetInStorageItemId)
    Q_PROPERTY(double amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)

public:
    XReturnsExchangesItemEntity();
    XReturnsExchangesItemEntity(const QString& returnsExchangesId, const QString& inStorageItemId);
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

    // The amount in the base unit: times the rate of the unit of unit_id found among `units`,
    // else the amount as it is.
    double GetAmoundByUnit(const QList<qav::entity::material::XMaterialExtendUnitEntity*>& units) const;

    bool Save(qav::core::XInfo& info) override;

private:
    QString returnsExchangesId_;
    QString inStorageItemId_;
    double amound_ = 0;
    QString unitId_;
    QString remark_;
};

} // namespace qav::entity::jxc
