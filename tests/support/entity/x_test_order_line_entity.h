// Test fixture: a line of a test order, with inherited columns.
#pragma once
#include "entity/x_test_record_entity.h"

namespace qav::test {

// Columns: id, enterprise_id, remark (inherited), order_id, quantity, length; "m_cost" is computed.
class XTestOrderLineEntity : public XTestRecordEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "m_cost")
    Q_PROPERTY(QString order_id READ GetOrderId WRITE SetOrderId)
    Q_PROPERTY(int quantity READ GetQuantity WRITE SetQuantity)
    Q_PROPERTY(double length READ GetLength WRITE SetLength)
    Q_PROPERTY(double m_cost READ GetCost)

public:
    XTestOrderLineEntity();
    XTestOrderLineEntity(const XTestOrderLineEntity& other) = default;
    XTestOrderLineEntity* Clone() override { return new XTestOrderLineEntity(*this); }

    const QString& GetOrderId() const { return orderId_; }
    XTestOrderLineEntity& SetOrderId(const QString& value);
    int GetQuantity() const { return quantity_; }
    XTestOrderLineEntity& SetQuantity(int value);
    double GetLength() const { return length_; }
    XTestOrderLineEntity& SetLength(double value);
    double GetCost() const { return quantity_ * length_; }

private:
    QString orderId_ = qav::core::NULL_STRING;
    int quantity_ = 0;
    double length_ = 0.0;
};

} // namespace qav::test
