// Test fixture: a document with columns of every common type and an owned list of lines.
#pragma once
#include "entity/x_test_order_line_entity.h"
#include <QDate>
#include <QDateTime>

namespace qav::test {

// Columns: id, createtime, name (inherited), code, amount, price, is_paid, order_date, submit_time.
// "line_count" is a non-mapping display helper and "m_total" a computed value. Owns its lines.
class XTestOrderEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "line_count,m_total")
    Q_PROPERTY(QString code READ GetCode WRITE SetCode)
    Q_PROPERTY(int amount READ GetAmount WRITE SetAmount)
    Q_PROPERTY(double price READ GetPrice WRITE SetPrice)
    Q_PROPERTY(bool is_paid READ GetIsPaid WRITE SetIsPaid)
    Q_PROPERTY(QDate order_date READ GetOrderDate WRITE SetOrderDate)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)
    Q_PROPERTY(int line_count READ GetLineCount WRITE SetLineCount)
    Q_PROPERTY(double m_total READ GetTotal)

public:
    XTestOrderEntity();
    explicit XTestOrderEntity(const QString& name);
    // Written by hand because a memberwise copy would share the line pointers; a new field must be
    // added to its initialiser list too, or copies lose the value.
    XTestOrderEntity(const XTestOrderEntity& other);
    ~XTestOrderEntity() override;
    // The caller owns the returned order, which carries its own copies of the lines.
    XTestOrderEntity* Clone() override { return new XTestOrderEntity(*this); }

    const QString& GetCode() const { return code_; }
    // Setters return the order itself so that calls can be chained, as in
    // SetCode(code).SetAmount(3).
    XTestOrderEntity& SetCode(const QString& value);
    int GetAmount() const { return amount_; }
    XTestOrderEntity& SetAmount(int value);
    double GetPrice() const { return price_; }
    XTestOrderEntity& SetPrice(double value);
    bool GetIsPaid() const { return isPaid_; }
    XTestOrderEntity& SetIsPaid(bool value);
    const QDate& GetOrderDate() const { return orderDate_; }
    XTestOrderEntity& SetOrderDate(const QDate& value);
    const QDateTime& GetSubmitTime() const { return submitTime_; }
    XTestOrderEntity& SetSubmitTime(const QDateTime& value);
    // A stored number that is independent of the list: appending or marking lines does not change
    // it.
    int GetLineCount() const { return lineCount_; }
    XTestOrderEntity& SetLineCount(int value);
    // Worked out on every call, so it follows both setters: an amount of 3 at a price of 2.5 gives
    // 7.5.
    double GetTotal() const { return amount_ * price_; }

    // Includes lines marked as deleted, unlike GetSubList when isWithDeleted is false; the
    // pointers remain the order's and must not be deleted by the caller.
    const QList<XTestOrderLineEntity*>& GetLineList() const { return lines_; }

    // Pass a line only once and to one order only, since the destructor deletes every entry of the
    // list.
    void AppendSubByList(const QList<qav::core::XBaseEntity*>& subs) override;
    QVector<qav::core::XBaseEntity*> GetSubList(bool isRecursive, bool isWithDeleted) const override;
    qav::core::XBaseEntity* GetSubById(const QString& id) override;
    QVector<qav::core::XBaseEntity*> DelSubEntityByIdList(const QVector<QVariant>& ids) override;

private:
    QString code_;
    int amount_ = 0;
    double price_ = 0.0;
    bool isPaid_ = false;
    QDate orderDate_ = qav::core::NULL_DATE;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
    int lineCount_ = 0;
    QList<XTestOrderLineEntity*> lines_; // owned
};

} // namespace qav::test
