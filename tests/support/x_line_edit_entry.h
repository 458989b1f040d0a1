// The ways a user puts a text into a line edit, for the tests of the fields that take them.
#pragma once
#include "api_cpp/ui/dialog/x_text_edit_dialog.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_history_list_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <QTextEdit>
#include <QtTest>

namespace qav::test {

// The names of the ways EnterText knows, for the rows of a test table.
inline const QStringList& LineEditEntryWays()
{
    static const QStringList ways{QStringLiteral("typed"), QStringLiteral("pasted"), QStringLiteral("dialog"),
                                  QStringLiteral("history")};
    return ways;
}

// A row of a test table named by the way and the case.
inline QTestData& NewWayRow(const QString& way, const char* name)
{
    return QTest::newRow(qPrintable(way + QLatin1Char(' ') + QLatin1String(name)));
}

// Puts `text` into the field by `way`, as a user does, and ends the edit:
// "typed" key by key over the selected text (a line break as the Return key that types it),
// "pasted" with Ctrl+V over it, both then leaving the field with Tab; "dialog" through the text
// dialog of a double-click, saved; "history" picked from the field's history list, where it is filed
// first. False when the way is unknown or the field's window cannot take the focus.
inline bool EnterText(qav::ui::custom::XLineEdit* edit, const QString& way, const QString& text)
{
    using qav::ui::custom::XModalHook;
    QWidget* window = edit->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return false;
    if (way == QLatin1String("typed") || way == QLatin1String("pasted")) {
        edit->setFocus();
        edit->selectAll();
        if (way == QLatin1String("typed")) {
            for (const QChar c : text) {
                if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                    QTest::keyClick(edit, Qt::Key_Return);
                else
                    QTest::keyClicks(edit, QString(c));
            }
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        }
        // Tab leaves the field (Enter would press a dialog's default button).
        QTest::keyClick(edit, Qt::Key_Tab);
        return true;
    }
    if (way == QLatin1String("dialog")) {
        XModalHook::Scope hook([&text](const XModalHook::Request& request) {
            if (auto* dialog = qobject_cast<qav::ui::dialog::XTextEditDialog*>(request.object))
                dialog->GetTextEdit()->setPlainText(text);
            return QVariant(1); // 保存
        });
        QTest::mouseDClick(edit, Qt::LeftButton);
        return true;
    }
    if (way == QLatin1String("history")) {
        const QString widget = QString::fromLatin1(edit->metaObject()->className());
        qav::ui::custom::XHistoryListWidget(nullptr, qav::ui::view::XBaseView::FindViewClassName(edit), widget,
                                            edit->GetPropertyName())
            .ModifyHistory(text);
        qav::ui::custom::XHistoryListWidget* list = edit->GetHistoryListWidget();
        list->SelectAllHistory();
        const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
        if (items.isEmpty())
            return false;
        emit list->itemClicked(items.first());
        return true;
    }
    return false;
}

} // namespace qav::test
