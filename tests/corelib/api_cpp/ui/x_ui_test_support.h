// Helpers of the widget tests: real windows on Xvfb and a fresh input history per test.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_history_list_widget.h"
#include <QApplication>
#include <QJsonObject>
#include <QtTest>

namespace qav::test {

// Shows the window and makes it the active one, so that focus and key events behave as for a user.
inline bool ShowActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Shows the window and waits until it is on screen, without taking the keyboard focus from other
// test programs that share the X server (a focus change closes their pop-ups). For tests whose
// events go straight to the widgets.
inline bool ShowExposed(QWidget* window)
{
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// Gives every test its own empty input history and restores none of it afterwards.
struct XHistoryReset
{
    XHistoryReset() { qav::ui::custom::XHistoryListWidget::FILE_OBJECT = QJsonObject(); }
    ~XHistoryReset() { qav::ui::custom::XHistoryListWidget::FILE_OBJECT = QJsonObject(); }
};

// The entries of one field's history, newest first.
inline QStringList HistoryTexts(const QString& view, const QString& widget, const QString& property)
{
    QStringList texts;
    const QJsonArray entries = qav::ui::custom::XHistoryListWidget::FILE_OBJECT.value(view).toObject()
                                   .value(widget).toObject().value(property).toArray();
    for (const QJsonValue& entry : entries)
        texts << entry.toObject().value(QStringLiteral("text")).toString();
    return texts;
}

inline QStringList ListTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace qav::test

namespace qav::ui::view {
// A view of the tests: input fields placed on it file their history under its class name.
class XTestHistoryView : public XBaseView
{
    Q_OBJECT
public:
    explicit XTestHistoryView(QWidget* parent = nullptr) : XBaseView(7, parent) {}
};
} // namespace qav::ui::view
