// What a table of the library shows, read the way the view tests compare it.
#pragma once
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QTableWidgetItem>
#include <QTest>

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

// The line edit of that cell, focused with its text selected as a user's first key finds it; null
// when the cell has no line edit.
inline QLineEdit* FocusCellEditor(qav::ui::custom::XTableWidget* grid, const QString& id, int column)
{
    qav::ui::custom::XTableUnit* unit = TableCell(grid, id, column);
    auto* editor = qobject_cast<QLineEdit*>(unit ? unit->GetWidget() : nullptr);
    if (editor) {
        editor->setFocus();
        editor->selectAll();
    }
    return editor;
}

// Types `text` into the line edit of that cell and confirms it with Return, as a user does; false
// when the cell has no line edit.
inline bool TypeIntoCell(qav::ui::custom::XTableWidget* grid, const QString& id, int column, const QString& text)
{
    QLineEdit* editor = FocusCellEditor(grid, id, column);
    if (!editor)
        return false;
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(editor, &commit);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

// Selects the text of that cell's line edit and types `keys` over it one key at a time (each a
// keystroke the table sends on), then confirms with Return, as a user does; false when the cell
// has no line edit.
inline bool TypeKeysIntoCell(qav::ui::custom::XTableWidget* grid, const QString& id, int column, const QString& keys)
{
    QLineEdit* editor = FocusCellEditor(grid, id, column);
    if (!editor)
        return false;
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

// Clicks the tick box in the first cell of the row that shows entity `id`, as a user does; false
// when the row shows none (no such row, or the table's check-box column hidden).
inline bool ClickRowCheckBox(qav::ui::custom::XTableWidget* grid, const QString& id)
{
    auto* row = grid->GetRowByEntityId(id);
    if (!row || grid->isColumnHidden(0))
        return false;
    grid->scrollTo(grid->model()->index(row->GetIndex(), 0));
    QWidget* cell = grid->cellWidget(row->GetIndex(), 0);
    auto* box = cell ? cell->findChild<QCheckBox*>() : nullptr;
    if (!box || !box->isVisible())
        return false;
    QTest::mouseClick(box, Qt::LeftButton);
    return true;
}

// The entity ids of the rows, top to bottom.
inline QStringList TableRowIds(qav::ui::custom::XTableWidget* grid)
{
    QStringList ids;
    for (const auto* row : grid->GetRowList())
        ids << row->GetEntityId();
    return ids;
}

// What the user sees in row `row`: "header=text" for every shown cell, left to right, where header
// is the column header over the cell's left and right edges ("left/right" when the cell straddles
// two headers). A text cell is a grid item or the labels of its cell widget; cells without a label
// (operation buttons, tick boxes) are left out.
inline QStringList CellsUnderHeaders(const qav::ui::custom::XTableWidget* grid, int row)
{
    auto headerAt = [grid](int x) {
        const QTableWidgetItem* header = grid->horizontalHeaderItem(grid->columnAt(x));
        return header ? header->text() : QStringLiteral("?");
    };
    QMap<int, QString> cells;
    for (int column = 0; column < grid->columnCount(); ++column) {
        if (grid->isColumnHidden(column))
            continue;
        QString text;
        QRect rect;
        if (const QTableWidgetItem* item = grid->item(row, column)) {
            text = item->text();
            rect = grid->visualItemRect(item);
        } else if (const QWidget* cell = grid->cellWidget(row, column)) {
            const QList<QLabel*> labels = cell->findChildren<QLabel*>();
            if (labels.isEmpty())
                continue;
            for (const QLabel* label : labels)
                text += label->text();
            rect = cell->geometry();
        } else {
            continue;
        }
        const QString left = headerAt(rect.left() + 2), right = headerAt(rect.right() - 2);
        cells.insert(rect.center().x(), (left == right ? left : left + QLatin1Char('/') + right) + QLatin1Char('=') + text);
    }
    return cells.values();
}

} // namespace qav::test
