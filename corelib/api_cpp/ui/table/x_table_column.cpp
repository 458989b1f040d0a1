// One column of a paged table.
#include "api_cpp/ui/table/x_table_column.h"

namespace qav::ui::custom {

// Builds a column from a caption and whichever settings the caller gives: caption, property and
// limits go to XTableHead, ratio and expand flag stay here, and whatever is left out keeps the
// default from the class definition.
XTableColumn::XTableColumn(const QString& name) : XTableHead(name) {}

XTableColumn::XTableColumn(const QString& name, const QString& propertyName) : XTableHead(name, propertyName) {}

// With four arguments a number in third place is the lower limit; with three or five it is the
// ratio.
XTableColumn::XTableColumn(const QString& name, const QString& propertyName, const QVariant& bottom,
                           const QVariant& top)
    : XTableHead(name, propertyName, bottom, top)
{
}

XTableColumn::XTableColumn(const QString& name, const QString& propertyName, double ratio)
    : XTableHead(name, propertyName), ratio_(ratio)
{
}

XTableColumn::XTableColumn(const QString& name, const QString& propertyName, double ratio, const QVariant& bottom,
                           const QVariant& top)
    : XTableHead(name, propertyName, bottom, top), ratio_(ratio)
{
}

XTableColumn::XTableColumn(const QString& name, const QString& propertyName, double ratio, const QVariant& bottom,
                           const QVariant& top, bool isExtendWin)
    : XTableHead(name, propertyName, bottom, top), ratio_(ratio), isExtendWin_(isExtendWin)
{
}

// Differs from the ratio form only in the type of the third argument, so pass true or 2.0; a plain
// int such as 2 is ambiguous.
XTableColumn::XTableColumn(const QString& name, const QString& propertyName, bool isExtendWin)
    : XTableHead(name, propertyName), isExtendWin_(isExtendWin)
{
}

XTableColumn::XTableColumn(const QString& name, double ratio) : XTableHead(name), ratio_(ratio) {}

XTableColumn::XTableColumn(const QString& name, double ratio, bool isExtendWin)
    : XTableHead(name), ratio_(ratio), isExtendWin_(isExtendWin)
{
}

XTableColumn::~XTableColumn() = default;

} // namespace qav::ui::custom
