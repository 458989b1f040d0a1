// Helpers of the table tests: rows built in one line (and message boxes answered by button text).
#pragma once
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "x_modal_answers.h"

namespace qav::test {

// A row standing for one entity with one cell per value.
inline qav::ui::custom::XTableRow* MakeRow(const QString& id, int num, const QList<qav::ui::custom::XTableUnit*>& units)
{
    auto* row = new qav::ui::custom::XTableRow(id, num);
    for (qav::ui::custom::XTableUnit* unit : units)
        row->AppendUnit(unit);
    return row;
}

} // namespace qav::test
