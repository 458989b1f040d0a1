// A returns-and-exchanges document: goods taken back out of stock, returned or exchanged.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QDateTime>
#include <QList>

namespace qav::entity::jxc {

class XReturnsExchangesItemEntity;

// The document with its lines (owned); type 0 return, 1 exchange; the submit time seals it.
class QAV_CORE_API XReturnsExchangesEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString apply_users_id READ GetApplyUsersId WRITE SetApplyUsersId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)

public:
    XReturnsExchangesEntity();
    XReturnsExchangesEntity(const QString& enterpriseId, const QString& applyUsersId, const QString& unused);
    XReturnsExchangesEntity(const XReturnsExchangesEntity& other);
    XReturnsExchangesEntity& operator=(const XReturnsExchangesEntity&) = delete;
    ~XReturnsExchangesEntity() override;
    XReturnsExchangesEntity* Clone() override { return new XReturnsExchangesEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XReturnsExchangesEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetApplyUsersId() const { return applyUsersId_; }
    Q_INVOKABLE XReturnsExchangesEntity& SetApplyUsersId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XReturnsExchangesEntity& SetRemark(const QString& value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XReturnsExchangesEntity& SetType(int value);
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XReturnsExchangesEntity& SetSubmitTime(const QDateTime& value);

    const QList<XReturnsExchangesItemEntity*>& GetItemList() const { return items_; }
    // Null is ignored; the document owns the line.
    void AppendItem(XReturnsExchangesItemEntity* item);
    // Deletes the lines held before (except those passed again) and takes the given ones.
    void SetItemList(const QList<XReturnsExchangesItemEntity*>& items);
    int GetItemSize() const { return items_.size(); }

    // The document, then its lines, in one transaction; the database's outcome.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_;
    QString applyUsersId_;
    QString remark_;
    int type_ = 0;
    QDateTime submitTime_;
    QList<XReturnsExchangesItemEntity*> items_;
};

} // namespace qav::entity::jxc
