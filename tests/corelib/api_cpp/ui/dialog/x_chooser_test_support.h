// Helpers of the chooser tests: the shown rows as text, row buttons, and nested choosers answered.
#pragma once
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include <QPushButton>
#include <QStringList>

namespace qav::test {

// Every shown row as "number:first cell|second cell|...".
inline QStringList ShownRows(qav::ui::custom::XEnhanceTableWidget* table)
{
    QStringList texts;
    for (qav::ui::custom::XTableRow* row : table->GetTableWidget()->GetRowList()) {
        QStringList cells;
        for (qav::ui::custom::XTableUnit* unit : row->GetUnitList())
            cells << unit->GetValue().toString();
        texts << row->GetNum() + QLatin1Char(':') + cells.join(QLatin1Char('|'));
    }
    return texts;
}

// The operation button with that caption in the row of the entity, or null.
inline QPushButton* RowButton(qav::ui::custom::XEnhanceTableWidget* table, const QString& id, const QString& caption)
{
    qav::ui::custom::XTableRow* row = table->GetTableWidget()->GetRowByEntityId(id);
    if (!row || !row->GetOperationBtnParentWidget())
        return nullptr;
    for (QPushButton* button : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

// The captions of the operation buttons of the entity's row, in order.
inline QStringList RowButtonTexts(qav::ui::custom::XEnhanceTableWidget* table, const QString& id)
{
    QStringList texts;
    qav::ui::custom::XTableRow* row = table->GetTableWidget()->GetRowByEntityId(id);
    if (row && row->GetOperationBtnParentWidget()) {
        for (QPushButton* button : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>())
            texts << button->text();
    }
    return texts;
}

// The dialog's own button with that caption (the bottom row), or null.
inline QPushButton* DialogButton(QWidget* dialog, const QString& caption)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

} // namespace qav::test
