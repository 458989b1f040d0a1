// Common part of a table column and a table row.
#include "api_cpp/ui/table/x_table_head.h"

namespace qav::ui::custom {

XTableHead::XTableHead(const QString& name) : name_(name) {}

XTableHead::XTableHead(const QString& name, const QString& propertyName) : name_(name), propertyName_(propertyName) {}

XTableHead::XTableHead(const QString& name, const QString& propertyName, const QVariant& bottom, const QVariant& top)
    : name_(name), propertyName_(propertyName), bottom_(bottom), top_(top)
{
}

XTableHead::~XTableHead() = default;

} // namespace qav::ui::custom
