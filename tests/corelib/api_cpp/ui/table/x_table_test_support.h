// Helpers of the table tests: rows built in one line and message boxes answered by button text.
#pragma once
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QAbstractButton>
#include <QMessageBox>

namespace qav::test {

// A row standing for one entity with one cell per value.
inline qav::ui::custom::XTableRow* MakeRow(const QString& id, int num, const QList<qav::ui::custom::XTableUnit*>& units)
{
    auto* row = new qav::ui::custom::XTableRow(id, num);
    for (qav::ui::custom::XTableUnit* unit : units)
        row->AppendUnit(unit);
    return row;
}

// Answers every message box by clicking the button with that text and records the box's text.
inline qav::ui::custom::XModalHook::Answerer ClickBoxButton(const QString& buttonText, QStringList* asked = nullptr)
{
    return [buttonText, asked](const qav::ui::custom::XModalHook::Request& request) {
        auto* box = qobject_cast<QMessageBox*>(request.object);
        if (box) {
            if (asked)
                *asked << box->text();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == buttonText) {
                    button->click();
                    break;
                }
            }
        }
        return QVariant(0);
    };
}

} // namespace qav::test
