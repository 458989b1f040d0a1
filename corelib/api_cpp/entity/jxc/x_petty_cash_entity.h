// Money advanced to a user, covering a set of cost-application lines.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::jxc {

class XApplyCostItemEntity;

// A petty-cash record of one user (table tb_petty_cash); owns its cost-application lines. Money
// in hundredths.
class QAV_CORE_API XPettyCashEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "users_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString users_id READ GetUsersId WRITE SetUsersId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)

public:
    XPettyCashEntity();
    XPettyCashEntity(const QString& enterpriseId, const QString& usersId, const QString& remark);
    // Copies the columns and clones every line.
    XPettyCashEntity(const XPettyCashEntity& other);
    ~XPettyCashEntity() override;

    XPettyCashEntity* Clone() override;
    // Saves the row (not the lines); a record marked for deletion releases its lines (their
    // petty_cash_id becomes NULL) in the same transaction. The result is the database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XPettyCashEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetUsersId() const { return usersId_; }
    Q_INVOKABLE XPettyCashEntity& SetUsersId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XPettyCashEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XPettyCashEntity& SetSubmitTime(const QDateTime& value);

    // True once the submit time is set.
    bool GetIsSubmit() const { return submitTime_ != qav::core::NULL_DATETIME; }
    QList<XApplyCostItemEntity*>& GetItemList() { return itemList_; }
    // Deletes the held lines, then takes the given ones.
    void SetItemList(const QList<XApplyCostItemEntity*>& list);
    // The user's display name; not a column, not copied.
    const QString& GetUsersName() const { return usersName_; }
    void SetUsersName(const QString& value) { usersName_ = value; }
    // Sum of amount x price over the lines.
    qint64 GetMoneyInt64() const;
    // Sum of the lines' written-off money.
    qint64 GetMoneyInt64ByWo() const;

private:
    QString enterpriseId_;
    QString usersId_;
    QString remark_;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
    QString usersName_;
    QList<XApplyCostItemEntity*> itemList_; // owned
};

} // namespace qav::entity::jxc
