// Money collected from a customer.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::jxc {

// A collection (table tb_collection): an amount in hundredths from a customer, optionally for a
// project and an engineering job.
class QAV_CORE_API XCollectionEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "customer_id,project_id,engineering_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString customer_id READ GetCustomerId WRITE SetCustomerId)
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(QString engineering_id READ GetEngineeringId WRITE SetEngineeringId)
    Q_PROPERTY(qint64 money_int64 READ GetMoneyInt64 WRITE SetMoneyInt64)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)

public:
    XCollectionEntity();
    XCollectionEntity(const QString& enterpriseId, const QString& customerId);
    XCollectionEntity(const XCollectionEntity& other);
    XCollectionEntity& operator=(const XCollectionEntity&) = delete;
    ~XCollectionEntity() override;

    XCollectionEntity* Clone() override;
    // Saves the row; the result is the database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XCollectionEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetCustomerId() const { return customerId_; }
    Q_INVOKABLE XCollectionEntity& SetCustomerId(const QString& value);
    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XCollectionEntity& SetProjectId(const QString& value);
    Q_INVOKABLE const QString& GetEngineeringId() const { return engineeringId_; }
    Q_INVOKABLE XCollectionEntity& SetEngineeringId(const QString& value);
    Q_INVOKABLE qint64 GetMoneyInt64() const { return moneyInt64_; }
    Q_INVOKABLE XCollectionEntity& SetMoneyInt64(qint64 value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XCollectionEntity& SetRemark(const QString& value);

    // Whether `collection` of `collections` may take `money` (hundredths): the sums its customer's
    // accounts are figured from (the collections of its project, and all of the customer's,
    // skipping those marked for deletion) stay in 64 bits. The editor refuses a keystroke that
    // fails this.
    static bool AcceptsMoney(const QList<XCollectionEntity*>& collections, const XCollectionEntity* collection,
                             qint64 money);

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString customerId_ = qav::core::NULL_STRING;
    QString projectId_ = qav::core::NULL_STRING;
    QString engineeringId_ = qav::core::NULL_STRING;
    qint64 moneyInt64_ = 0;
    QString remark_;
};

} // namespace qav::entity::jxc
