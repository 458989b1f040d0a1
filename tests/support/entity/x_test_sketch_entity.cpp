// Test fixture: a drawable-like record whose column names are reserved words of SQL dialects.
#include "entity/x_test_sketch_entity.h"

namespace qav::test {

XTestSketchEntity::XTestSketchEntity() = default;

XTestSketchEntity& XTestSketchEntity::SetOffset(double value)
{
    SetColumnValue(offset_, "offset", value);
    return *this;
}

XTestSketchEntity& XTestSketchEntity::SetOrder(int value)
{
    SetColumnValue(order_, "order", value);
    return *this;
}

XTestSketchEntity& XTestSketchEntity::SetImage(const QByteArray& value)
{
    SetColumnValue(image_, "image", value);
    return *this;
}

} // namespace qav::test
