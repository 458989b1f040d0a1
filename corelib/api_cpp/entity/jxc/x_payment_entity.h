// A payment that settles a set of cost-application lines.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::jxc {

class XApplyCostItemEntity;

// A payment (table tb_payment); editable until sealed by its submit time. Owns its lines; money
// in hundredths.
class QAV_CORE_API XPaymentEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)
    Q_PROPERTY(bool is_paid READ GetIsPaid WRITE SetIsPaid)

public:
    XPaymentEntity();
    explicit XPaymentEntity(const QString& enterpriseId);
    // Copies the columns and clones every line.
    XPaymentEntity(const XPaymentEntity& other);
    XPaymentEntity& operator=(const XPaymentEntity&) = delete;
    ~XPaymentEntity() override;

    XPaymentEntity* Clone() override;
    // Saves the row (not the lines); the result is the database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XPaymentEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XPaymentEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XPaymentEntity& SetSubmitTime(const QDateTime& value);
    Q_INVOKABLE bool GetIsPaid() const { return isPaid_; }
    Q_INVOKABLE XPaymentEntity& SetIsPaid(bool value);

    const QList<XApplyCostItemEntity*>& GetApplyCostItemList() const { return items_; }
    // Takes ownership; null is ignored.
    void AppendApplyCostItem(XApplyCostItemEntity* item);
    // Frees the held lines that are not in `items`, then takes the given ones.
    void SetApplyCostItemList(const QList<XApplyCostItemEntity*>& items);
    void RemoveAllApplyCostItem();

    qint64 GetApplyCostMoneyInt64() const;
    qint64 GetPettyCashMoneyInt64() const;
    qint64 GetSettlementMoneyInt64() const;
    qint64 GetWriteOffMoneyInt64() const;
    // True while the payment is not sealed.
    bool GetIsEdit() const;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString remark_;
    QDateTime submitTime_;
    bool isPaid_ = false;
    QList<XApplyCostItemEntity*> items_; // owned
};

} // namespace qav::entity::jxc
