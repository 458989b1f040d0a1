// One line of a cost application.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::jxc {

// A line of a cost application: what is asked for, its money and how it was paid. So far the
// columns that the users' petty-cash sums read.
class QAV_CORE_API XApplyCostItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString apply_cost_id READ GetApplyCostId WRITE SetApplyCostId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(QString payment_id READ GetPaymentId WRITE SetPaymentId)
    Q_PROPERTY(QString petty_cash_id READ GetPettyCashId WRITE SetPettyCashId)
    Q_PROPERTY(bool is_petty_cash READ GetIsPettyCash WRITE SetIsPettyCash)
    Q_PROPERTY(int amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(qint64 money_int64 READ GetMoneyInt64 WRITE SetMoneyInt64)
    Q_PROPERTY(qint64 write_off_money_int64 READ GetWriteOffMoneyInt64 WRITE SetWriteOffMoneyInt64)

public:
    XApplyCostItemEntity();
    XApplyCostItemEntity(const QString& enterpriseId, const QString& applyCostId);
    XApplyCostItemEntity(const XApplyCostItemEntity& other) = default;
    ~XApplyCostItemEntity() override;

    XApplyCostItemEntity* Clone() override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetApplyCostId() const { return applyCostId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetApplyCostId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetPaymentId() const { return paymentId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetPaymentId(const QString& value);
    Q_INVOKABLE const QString& GetPettyCashId() const { return pettyCashId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetPettyCashId(const QString& value);
    Q_INVOKABLE bool GetIsPettyCash() const { return isPettyCash_; }
    Q_INVOKABLE XApplyCostItemEntity& SetIsPettyCash(bool value);
    Q_INVOKABLE int GetAmound() const { return amound_; }
    Q_INVOKABLE XApplyCostItemEntity& SetAmound(int value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XApplyCostItemEntity& SetUnitId(const QString& value);
    Q_INVOKABLE qint64 GetMoneyInt64() const { return moneyInt64_; }
    Q_INVOKABLE XApplyCostItemEntity& SetMoneyInt64(qint64 value);
    Q_INVOKABLE qint64 GetWriteOffMoneyInt64() const { return writeOffMoneyInt64_; }
    Q_INVOKABLE XApplyCostItemEntity& SetWriteOffMoneyInt64(qint64 value);

private:
    QString enterpriseId_;
    QString applyCostId_;
    QString materialId_ = qav::core::NULL_STRING;
    QString paymentId_ = qav::core::NULL_STRING;
    QString pettyCashId_ = qav::core::NULL_STRING;
    bool isPettyCash_ = false;
    int amound_ = 1;
    QString unitId_ = qav::core::NULL_STRING;
    qint64 moneyInt64_ = 0;
    qint64 writeOffMoneyInt64_ = 0;
};

} // namespace qav::entity::jxc
