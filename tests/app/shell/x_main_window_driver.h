// Drives the program's main window in in-process tests as a user and the dispatcher do: the view
// in front, a command run through the dispatcher, a ribbon button clicked on its tab, a button of
// the view dock found by its caption, the view in front saved by each way a user saves it.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/x_main_window.h"
#include "x_modal_answers.h"
#include "x_print_dialog_answer.h"
#include "x_test_support.h"
#include <QApplication>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QString>
#include <QTabBar>
#include <QVariantMap>
#include <QtTest>
#include <functional>

namespace qav::test {

inline qav::ui::view::XBaseView* CurrentView(const qav::ui::XMainWindow& window)
{
    return window.GetViewDockwidget()->GetCurrentView();
}

// Waits until the window's dispatcher takes an outside command again, as a user's next command
// comes after its 200 ms buffer (it is refused with "操作过于频繁" within it). Deletions and events
// still pending from the last step run first (a closed view's last requests pass through the
// dispatcher and start the buffer again); the wait then lasts until the buffer is free, however
// busy the machine is.
inline void WaitPastCommandBuffer(const qav::ui::XMainWindow& window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QTRY_VERIFY(window.GetCommandAnalyzing()->GetIsBufferFree());
}

// The program's main window that the test shows, or null.
inline qav::ui::XMainWindow* FindMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<qav::ui::XMainWindow*>(widget))
            return window;
    return nullptr;
}

// Runs command `type` from origin 1 after the command buffer's pause; the message it gives.
inline QString RunCommand(qav::ui::XMainWindow& window, int type, const QVariantMap& params = {})
{
    WaitPastCommandBuffer(window);
    qav::core::XInfo info;
    window.GetCommandAnalyzing()->Begin(1, type, params, info);
    return info.GetInfo();
}

// Shows the ribbon tab that holds the button of `type` and clicks it; false when there is none.
inline bool ClickRibbon(qav::ui::XMainWindow& window, int type)
{
    auto* ribbon = window.GetMainMenuTab();
    qav::ui::menutab::XMenutabWidget* group = ribbon->GetGroupOf(type);
    if (!group || !group->GetButton(type))
        return false;
    for (int i = 0; i < ribbon->count(); ++i)
        if (ribbon->widget(i)->isAncestorOf(group))
            ribbon->setCurrentIndex(i);
    WaitPastCommandBuffer(window);
    QTest::mouseClick(group->GetButton(type), Qt::LeftButton);
    return true;
}

// The visible button of the view dock with this caption, or null.
inline QPushButton* DockButton(const qav::ui::XMainWindow& window, const QString& caption)
{
    for (QPushButton* button : window.GetViewDockwidget()->findChildren<QPushButton*>())
        if (button->text() == caption && button->isVisible())
            return button;
    return nullptr;
}

// Every way a user saves the view in front: its 保存 button, Ctrl+S, the ribbon's 保存 and 全部保存,
// and 保存 answered to the question on closing its tab or the program.
inline QStringList SaveDoors()
{
    return {QStringLiteral("保存 button"), QStringLiteral("Ctrl+S"), QStringLiteral("ribbon 保存"),
            QStringLiteral("ribbon 全部保存"), QStringLiteral("closing the tab"), QStringLiteral("closing the program")};
}

// The rows of a table of saves over every door: each door with one of `cases` in turn, the
// 保存 button with every case, so that each door and each case are tried without the product of
// both. A row is named "<door>, <case's first two fields>" and gets the door, then the case's fields.
inline void NewSaveDoorRows(const QList<QStringList>& cases)
{
    const QStringList doors = SaveDoors();
    for (int i = 0; i < doors.size(); ++i)
        for (int j = 0; j < cases.size(); ++j) {
            if (i != 0 && j != i % cases.size())
                continue;
            const QStringList& fields = cases.at(j);
            QTestData& row = QTest::newRow(
                qPrintable(doors.at(i) + QStringLiteral(", ") + fields.mid(0, 2).join(QLatin1Char(' '))));
            row << doors.at(i);
            for (const QString& field : fields)
                row << field;
        }
}

// Saves the view in front through `door` (one of SaveDoors) as a user does; a closing question is
// answered with 保存, and a save that goes through then closes the tab or the program. Ctrl+S
// reaches the window as the program's does: the window must be the application's event filter.
// False when the door is not there.
inline bool SaveThrough(qav::ui::XMainWindow& window, const QString& door)
{
    const QString save = qav::core::XLanguage::Tr(41);
    qav::ui::dockwidget::XViewDockwidget* dock = window.GetViewDockwidget();
    if (door == QStringLiteral("保存 button")) {
        QPushButton* button = DockButton(window, save);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (door == QStringLiteral("Ctrl+S")) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = CurrentView(window);
        if (!target)
            return false;
        WaitPastCommandBuffer(window);
        QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    } else if (door == QStringLiteral("ribbon 保存") || door == QStringLiteral("ribbon 全部保存")) {
        return ClickRibbon(window, door == QStringLiteral("ribbon 保存") ? 10008 : 10009);
    } else if (door == QStringLiteral("closing the tab")) {
        QTabBar* tabs = dock->GetTabWidget()->tabBar();
        QWidget* close = tabs->tabButton(dock->GetCurrentIndex(), QTabBar::RightSide);
        if (!close)
            close = tabs->tabButton(dock->GetCurrentIndex(), QTabBar::LeftSide);
        if (!close)
            return false;
        qav::ui::custom::XModalHook::Scope answer(ClickBoxButton(save));
        QTest::mouseClick(close, Qt::LeftButton);
    } else if (door == QStringLiteral("closing the program")) {
        qav::ui::custom::XModalHook::Scope answer(ClickBoxButton(save));
        window.close();
    } else {
        return false;
    }
    return true;
}

// Runs `action`, a user's print, after the command buffer's pause (of the main window's dispatcher
// when one is shown); every print preview it opens is printed into `pdf` (removed first), as the
// preview's own print button does, or with `throughDialog` through the print dialog that button
// opens. The number of previews.
inline int PrintPreviewsTo(const QString& pdf, const std::function<void()>& action, bool throughDialog = false)
{
    QFile::remove(pdf);
    if (const qav::ui::XMainWindow* window = FindMainWindow())
        WaitPastCommandBuffer(*window);
    else
        WaitPastCommandBuffer();
    int previews = 0;
    qav::ui::custom::XModalHook::Scope hook([&](const qav::ui::custom::XModalHook::Request& request) -> QVariant {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(request.object);
        if (!dialog)
            return QVariant();
        ++previews;
        if (throughDialog) {
            PrintThroughDialog(dialog, pdf);
            return 0;
        }
        dialog->printer()->setOutputFileName(pdf);
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
            preview->print();
        return 0;
    });
    action();
    return previews;
}

} // namespace qav::test
