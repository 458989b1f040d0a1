// What a table of the library shows, read the way the view tests compare it.
#pragma once
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include <QStringList>

namespace qav::test {

// The cell in column `column` of the row that shows entity `id`; null without such a row or cell.
inline qav::ui::custom::XTableUnit* TableCell(qav::ui::custom::XTableWidget* grid, const QString& id, int column)
{
    auto* row = grid->GetRowByEntityId(id);
    return row && column < row->GetUnitList().size() ? row->GetUnitList().at(column) : nullptr;
}

// The value of that cell as text, "<no row>" when there is none.
inline QString TableText(qav::ui::custom::XTableWidget* grid, const QString& id, int column)
{
    qav::ui::custom::XTableUnit* unit = TableCell(grid, id, column);
    return unit ? unit->GetValue().toString() : QStringLiteral("<no row>");
}

// The entity ids of the rows, top to bottom.
inline QStringList TableRowIds(qav::ui::custom::XTableWidget* grid)
{
    QStringList ids;
    for (const auto* row : grid->GetRowList())
        ids << row->GetEntityId();
    return ids;
}

} // namespace qav::test
