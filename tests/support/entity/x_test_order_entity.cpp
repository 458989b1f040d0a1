// Test fixture: a document with columns of every common type and an owned list of lines.
#include "entity/x_test_order_entity.h"

namespace qav::test {

// Implements an order whose column setters all pass through SetColumnValue with the column's name,
// and which holds its lines as raw pointers that it alone deletes. Lines enter through
// AppendSubByList, which stamps them with the order's id. Deleting by id only marks a line, so it
// stays in the list and is filtered out, or not, when the subs are listed.
XTestOrderEntity::XTestOrderEntity() = default;

XTestOrderEntity::XTestOrderEntity(const QString& name) : XBaseEntity(name) {}

XTestOrderEntity::XTestOrderEntity(const XTestOrderEntity& other)
    : XBaseEntity(other),
      code_(other.code_),
      amount_(other.amount_),
      price_(other.price_),
      isPaid_(other.isPaid_),
      orderDate_(other.orderDate_),
      submitTime_(other.submitTime_),
      lineCount_(other.lineCount_)
{
    // Each line is cloned because both orders delete their lines; shared pointers would be freed
    // twice.
    for (XTestOrderLineEntity* line : other.lines_)
        lines_.append(line->Clone());
}

XTestOrderEntity::~XTestOrderEntity() { qDeleteAll(lines_); }

XTestOrderEntity& XTestOrderEntity::SetCode(const QString& value)
{
    SetColumnValue(code_, "code", value);
    return *this;
}

XTestOrderEntity& XTestOrderEntity::SetAmount(int value)
{
    SetColumnValue(amount_, "amount", value);
    return *this;
}

XTestOrderEntity& XTestOrderEntity::SetPrice(double value)
{
    SetColumnValue(price_, "price", value);
    return *this;
}

XTestOrderEntity& XTestOrderEntity::SetIsPaid(bool value)
{
    SetColumnValue(isPaid_, "is_paid", value);
    return *this;
}

XTestOrderEntity& XTestOrderEntity::SetOrderDate(const QDate& value)
{
    SetColumnValue(orderDate_, "order_date", value);
    return *this;
}

XTestOrderEntity& XTestOrderEntity::SetSubmitTime(const QDateTime& value)
{
    SetColumnValue(submitTime_, "submit_time", value);
    return *this;
}

XTestOrderEntity& XTestOrderEntity::SetLineCount(int value)
{
    SetColumnValue(lineCount_, "line_count", value);
    return *this;
}

// Takes ownership of the lines among `subs`; other kinds of entity are not this order's subs.
void XTestOrderEntity::AppendSubByList(const QList<qav::core::XBaseEntity*>& subs)
{
    for (qav::core::XBaseEntity* sub : subs) {
        // The cast gives null for a null entry or another type; such an entry is skipped and stays
        // the caller's.
        auto* line = qobject_cast<XTestOrderLineEntity*>(sub);
        if (!line)
            continue;
        line->SetOrderId(GetId());
        lines_.append(line);
    }
}

QVector<qav::core::XBaseEntity*> XTestOrderEntity::GetSubList(bool isRecursive, bool isWithDeleted) const
{
    Q_UNUSED(isRecursive); // lines have no subs of their own
    QVector<qav::core::XBaseEntity*> subs;
    for (XTestOrderLineEntity* line : lines_) {
        // With two lines, one of them marked deleted, the result has one entry, or two when
        // isWithDeleted is true.
        if (isWithDeleted || !line->GetIsDelEntityState())
            subs.append(line);
    }
    return subs;
}

qav::core::XBaseEntity* XTestOrderEntity::GetSubById(const QString& id)
{
    // The order itself is checked first, so its own id can return the order rather than a line.
    if (qav::core::XBaseEntity* self = XBaseEntity::GetSubById(id))
        return self;
    // Deletion marks are not looked at here, so a marked line can still be found.
    for (XTestOrderLineEntity* line : lines_) {
        if (qav::core::XBaseEntity* found = line->GetSubById(id))
            return found;
    }
    return nullptr;
}

QVector<qav::core::XBaseEntity*> XTestOrderEntity::DelSubEntityByIdList(const QVector<QVariant>& ids)
{
    QVector<qav::core::XBaseEntity*> marked;
    for (XTestOrderLineEntity* line : lines_) {
        if (ids.contains(QVariant(line->GetId()))) {
            // The line is not taken out of lines_, so the returned pointers stay valid and owned
            // by the order.
            line->SetEntityDel();
            marked.append(line);
        }
    }
    return marked;
}

} // namespace qav::test
