// Test fixture: a line of a test order, with inherited columns.
#include "entity/x_test_order_line_entity.h"

namespace qav::test {

XTestOrderLineEntity::XTestOrderLineEntity() = default;

XTestOrderLineEntity& XTestOrderLineEntity::SetOrderId(const QString& value)
{
    SetColumnValue(orderId_, "order_id", value);
    return *this;
}

XTestOrderLineEntity& XTestOrderLineEntity::SetQuantity(int value)
{
    SetColumnValue(quantity_, "quantity", value);
    return *this;
}

XTestOrderLineEntity& XTestOrderLineEntity::SetLength(double value)
{
    SetColumnValue(length_, "length", value);
    return *this;
}

} // namespace qav::test
