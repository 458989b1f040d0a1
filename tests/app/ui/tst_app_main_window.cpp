// Tests of the main window: its docks, layout, settings, keys, commands, closing and the "+1".
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "ui/dialog/x_welcome_dialog.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_help_dockwidget.h"
#include "ui/dockwidget/x_property_dockwidget.h"
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "ui/dockwidget/x_tree_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/statusbar/x_main_statusbar.h"
#include "ui/view/jxc/x_cashier_view.h"
#include "ui/view/x_view_test.h"
#include "ui/view/x_welcome_view.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_app_test_view.h"
#include "x_application.h"
#include "x_test_support.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QSettings>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::test::XAppTestRoot;
using qav::test::XAppTestView;
using qav::ui::XMainWindow;
using qav::ui::custom::XModalHook;

// Each test runs on its own application root, opens a window with Open(), drives it through
// commands, keys or direct calls and then reads docks, tabs, settings and the collected messages.
// The windows are local to the tests, so they are gone before cleanup() takes the root down.
class TstAppMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void TitleDocksAndLayout();
    void WithoutDesignModulesThereIsNoTreeOrPropertyDock();
    void DockCloseButtonUnchecksToggleAndStoresSetting_data();
    void DockCloseButtonUnchecksToggleAndStoresSetting();
    void TypedDockCommandsShowOrHide_data();
    void TypedDockCommandsShowOrHide();
    void RestoreDefaultLayoutOnce();
    void CtrlSSavesTheCurrentView();
    void CommandsReachTheDispatcher();
    void CommandWithoutPrivilegeIsRefused();
    void ActionsBringTheirParameters();
    void F1ShowsTheHelpOfTheLastHelpType();
    void CashierOpensHidesAndReopens();
    void NoProgressStaysAfterAFailedOpenAndTheTill();
    void PlusOneReusesFinishedLabels();
    void CloseWaitsForUnsavedViews();
    void WindowSettingsAreWritten();
    void WelcomeDialogShowsVersionProgressAndText();

private:
    std::unique_ptr<XMainWindow> Open();
    // The non-empty texts the window has sent since init(). Tests remove the entry they check, so
    // that a later check cannot match an old message.
    QStringList messages;
    std::unique_ptr<XAppTestRoot> root;
};

namespace {
// The dispatcher refuses an outside command within 200 ms of the previous one ("操作过于频繁"):
// each command of these tests is given as a user would, after that pause.
void Settle()
{
    qav::test::WaitPastCommandBuffer();
}
} // namespace

void TstAppMainWindow::init()
{
    root = std::make_unique<XAppTestRoot>();
    X_APPLICATION.SetIsFirst(true); // the creator's first login: an administrator holding every privilege
    // A failed check in init() makes Qt skip the test function, so no test runs on a root that did
    // not start.
    QVERIFY(XAppTestRoot::Start());
    X_APPLICATION.SetIsFirst(false);
    X_APPLICATION.isNewDatabase = false; // the test seeds its own data: no base-data import
    messages.clear();
}

void TstAppMainWindow::cleanup()
{
    root.reset();
}

// Builds the window the tests work on and hands its ownership to the caller. The message
// connection is made before Init(), so texts sent during Init() are collected too.
std::unique_ptr<XMainWindow> TstAppMainWindow::Open()
{
    auto window = std::make_unique<XMainWindow>(nullptr);
    connect(window.get(), &XMainWindow::SendCommandMsg, this, [this](XInfo& info) {
        if (!info.GetInfo().isEmpty())
            messages.append(info.GetInfo());
    });
    qApp->installEventFilter(window.get());
    // Qt asks the filter installed last first, so the application object sees an event before the
    // window does. Installing it again for a later window moves it back to the front.
    qApp->installEventFilter(&X_APPLICATION);
    window->Init();
    window->show();
    QTest::qWaitForWindowExposed(window.get());
    return window;
}

namespace {
// Answers a modal message box by clicking the button with exactly this text. Button texts are
// translated, so callers pass XLanguage::Tr(...). A request for another kind of object is left
// untouched, and the result is an invalid QVariant in both cases.
QVariant Click(const XModalHook::Request& request, const QString& text)
{
    if (auto* box = qobject_cast<QMessageBox*>(request.object)) {
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == text)
                button->click();
        }
    }
    return QVariant();
}
} // namespace

void TstAppMainWindow::TitleDocksAndLayout()
{
    auto window = Open();
    QCOMPARE(window->windowTitle(), QStringLiteral("QAV软件系统(个人版)-新建企业"));
    QCOMPARE(window->centralWidget(), window->GetViewDockwidget());
    const QList<QPair<QWidget*, QString>> docks{
        {window->GetTreeDockwidget(), QStringLiteral("treeDockwidget")},
        {window->GetPropertyDockwidget(), QStringLiteral("propertyDockwidget")},
        {window->GetCommandDockwidget(), QStringLiteral("commandDockwidget")},
        {window->GetViewDockwidget(), QStringLiteral("viewDockwidget")},
        {window->GetResourcesDockwidget(), QStringLiteral("resourcesDockwidget")},
        {window->GetHelpDockwidget(), QStringLiteral("helpDockwidget")}};
    for (const auto& dock : docks) {
        // Names the missing dock and stops before the null pointer is used in the next checks.
        QVERIFY2(dock.first, qPrintable(dock.second));
        QCOMPARE(dock.first->objectName(), dock.second);
        QCOMPARE(dock.first->parentWidget(), window.get());
    }
    QCOMPARE(window->GetTreeDockwidget()->windowTitle(), QStringLiteral("导航"));
    QCOMPARE(window->GetPropertyDockwidget()->windowTitle(), QStringLiteral("属性"));
    QCOMPARE(window->GetCommandDockwidget()->windowTitle(), QStringLiteral("命令行"));
    QCOMPARE(window->GetResourcesDockwidget()->windowTitle(), QStringLiteral("资源"));
    QCOMPARE(window->GetHelpDockwidget()->windowTitle(), QStringLiteral("帮助"));
    QCOMPARE(window->dockWidgetArea(window->GetTreeDockwidget()), Qt::LeftDockWidgetArea);
    QCOMPARE(window->dockWidgetArea(window->GetPropertyDockwidget()), Qt::RightDockWidgetArea);
    QCOMPARE(window->dockWidgetArea(window->GetCommandDockwidget()), Qt::RightDockWidgetArea);
    // tabifiedDockWidgets() lists the other members of the tab group and not the dock asked about,
    // so finding these two means that all three share one group.
    const auto tabbed = window->tabifiedDockWidgets(window->GetPropertyDockwidget());
    QVERIFY(tabbed.contains(window->GetResourcesDockwidget()) && tabbed.contains(window->GetHelpDockwidget()));
    // The command dock shares the right area with the tab group, so it gets only part of the
    // height.
    QVERIFY(window->GetCommandDockwidget()->height() < window->GetTreeDockwidget()->height());
    QCOMPARE(window->GetTreeDockwidget()->width(), 300);
    QVERIFY(qobject_cast<qav::ui::view::XWelcomeView*>(window->GetViewDockwidget()->GetCurrentView()));
    QCOMPARE(window->GetTreeDockwidget()->GetCurrentEntityId(), qav::core::NULL_STRING);
    QCOMPARE(window->menuWidget(), window->GetMainMenuTab());
    QCOMPARE(window->statusBar(), window->GetMainStatusBar());
    bool infoLabel = false;
    for (QLabel* label : window->GetMainStatusBar()->findChildren<QLabel*>())
        infoLabel = infoLabel || label->text() == QStringLiteral("信息:");
    QVERIFY(infoLabel);
    // The docks are unlocked by default: closable, movable, floatable.
    QCOMPARE(window->GetHelpDockwidget()->features(), QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                                                          | QDockWidget::DockWidgetFloatable);
    // Locking takes effect at once on the open docks and is also stored, as setting 56.
    window->LockDockwidget(true);
    QCOMPARE(window->GetHelpDockwidget()->features(), QDockWidget::NoDockWidgetFeatures);
    QVERIFY(qav::service::ui::XUiConfigService::GetService().GetBoolVal(56));
}

void TstAppMainWindow::WithoutDesignModulesThereIsNoTreeOrPropertyDock()
{
    // Has to be set before Open(), because the window decides while it is being built which docks
    // to create.
    X_APPLICATION.moduleFlags = 0x2 | 0x4;
    auto window = Open();
    QVERIFY(!window->GetTreeDockwidget());
    QVERIFY(!window->GetPropertyDockwidget());
    QVERIFY(window->findChildren<qav::ui::dockwidget::XTreeDockwidget*>().isEmpty());
    // With no property dock to attach to, the resources dock takes the right area itself and the
    // help dock is tabbed with it.
    QCOMPARE(window->dockWidgetArea(window->GetResourcesDockwidget()), Qt::RightDockWidgetArea);
    QVERIFY(window->tabifiedDockWidgets(window->GetResourcesDockwidget()).contains(window->GetHelpDockwidget()));
    auto& config = qav::service::ui::XUiConfigService::GetService();
    // Hiding a dock that does not exist must do nothing: settings 13 and 14 stay true, so the
    // choice is not lost for a window that has these docks.
    window->ShowHideTreeDockwidget(false);
    window->ShowHidePropertyDockwidget(false);
    QVERIFY(config.GetBoolVal(13));
    QVERIFY(config.GetBoolVal(14));
    // Need type 2 without a tree: no "curEntityId", the command still runs.
    auto* action = new qav::ui::custom::XAction(QStringLiteral("测试"), 1, 15, window.get());
    action->AddNeed(2);
    Settle();
    window->TrigerMenu(action);
    QVERIFY(qobject_cast<qav::test::XViewTest*>(window->GetViewDockwidget()->GetCurrentView()));
}

void TstAppMainWindow::DockCloseButtonUnchecksToggleAndStoresSetting_data()
{
    // "dock" is an index into the list of docks in the test below, "setting" a number in the UI
    // configuration and "toggle" the command whose menu button mirrors the dock.
    QTest::addColumn<int>("dock");
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("toggle");
    QTest::newRow("tree") << 0 << 13 << 10012;
    QTest::newRow("property") << 1 << 14 << 10013;
    QTest::newRow("command") << 2 << 15 << 10014;
    QTest::newRow("resources") << 3 << 65 << 10016;
    QTest::newRow("help: nothing") << 4 << 78 << 10037;
}

void TstAppMainWindow::DockCloseButtonUnchecksToggleAndStoresSetting()
{
    QFETCH(int, dock);
    QFETCH(int, setting);
    QFETCH(int, toggle);
    auto window = Open();
    const QList<QDockWidget*> docks{window->GetTreeDockwidget(), window->GetPropertyDockwidget(),
                                    window->GetCommandDockwidget(), window->GetResourcesDockwidget(),
                                    window->GetHelpDockwidget()};
    auto& config = qav::service::ui::XUiConfigService::GetService();
    // Setting and button must both be on beforehand; otherwise the checks after the close would
    // pass without any change.
    QVERIFY(config.GetBoolVal(setting));
    QVERIFY(window->GetMainMenuTab()->GetIsBtnChecked(toggle));
    QVERIFY(docks.at(dock)->close());
    const bool remembered = dock != 4; // the help dock has no toggle of its own to mirror
    // For docks 0 to 3 both values must turn false. For the help dock, index 4, they must still be
    // true after the close.
    QCOMPARE(config.GetBoolVal(setting), !remembered);
    QCOMPARE(window->GetMainMenuTab()->GetIsBtnChecked(toggle), !remembered);
}

void TstAppMainWindow::TypedDockCommandsShowOrHide_data()
{
    QTest::addColumn<QString>("line");
    // Index into the lists of the test below. Here 3 is the view dock, unlike in the table of the
    // close button test, where 3 is the resources dock.
    QTest::addColumn<int>("dock");
    // The state the dock is put into before the line is typed. It is the opposite of the expected
    // result, so that the line has something to change.
    QTest::addColumn<bool>("hiddenBefore");
    QTest::addColumn<bool>("shownAfter");
    QTest::newRow("SHT 1 shows the navigation") << QStringLiteral("SHT 1") << 0 << true << true;
    QTest::newRow("SHT 0 hides it") << QStringLiteral("SHT 0") << 0 << false << false;
    // Without a parameter, or with one other than "1", the command hides the dock; it does not
    // switch between the two states.
    QTest::newRow("a bare SHT hides it") << QStringLiteral("SHT") << 0 << false << false;
    QTest::newRow("SHT 2 hides it") << QStringLiteral("SHT 2") << 0 << false << false;
    QTest::newRow("SHP 1 shows the properties") << QStringLiteral("SHP 1") << 1 << true << true;
    QTest::newRow("SHC 1 shows the command line") << QStringLiteral("SHC 1") << 2 << true << true;
    QTest::newRow("SHV 1 shows the views") << QStringLiteral("SHV 1") << 3 << true << true;
    QTest::newRow("SHV 0 hides them") << QStringLiteral("SHV 0") << 3 << false << false;
}

// A dock command typed on the command line shows its dock for "1" and hides it otherwise; the
// recent list (origin 5) always hides, whatever "isChecked" says.
void TstAppMainWindow::TypedDockCommandsShowOrHide()
{
    QFETCH(QString, line);
    QFETCH(int, dock);
    QFETCH(bool, hiddenBefore);
    QFETCH(bool, shownAfter);
    auto window = Open();
    const QList<QWidget*> docks{window->GetTreeDockwidget(), window->GetPropertyDockwidget(),
                                window->GetCommandDockwidget(), window->GetViewDockwidget()};
    // Parallel to "docks": one index picks the dock, its setting and its command, so the three
    // lists must keep the same order.
    const QList<int> settings{13, 14, 15, 16};
    const QList<int> commands{10012, 10013, 10014, 10015};
    Settle();
    // Sets the starting state through the menu path (origin 1), where "isChecked" does decide:
    // hiddenBefore = true sends false, which hides the dock.
    window->OnCommand(1, commands.at(dock), {{QStringLiteral("isChecked"), !hiddenBefore}});
    QCOMPARE(docks.at(dock)->isHidden(), hiddenBefore);
    Settle();
    QLineEdit* edit = window->GetCommandDockwidget()->GetCommandEdit();
    edit->setText(line);
    // The key goes straight to the edit and needs no focus. The "SHC 1" row relies on this, since
    // the edit then sits inside the hidden command dock.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(docks.at(dock)->isHidden(), !shownAfter);
    QCOMPARE(qav::service::ui::XUiConfigService::GetService().GetBoolVal(settings.at(dock)), shownAfter);
    Settle();
    // In the rows that end with a shown dock this is a real change: "isChecked" is true and the
    // dock still has to hide.
    window->OnCommand(5, commands.at(dock), {{QStringLiteral("isChecked"), true}});
    QVERIFY(docks.at(dock)->isHidden());
}

void TstAppMainWindow::RestoreDefaultLayoutOnce()
{
    auto& config = qav::service::ui::XUiConfigService::GetService();
    {
        XMainWindow window(nullptr);
        // A window without stored geometry gets its default size in the constructor, before Init()
        // or show().
        QCOMPARE(window.size(), QSize(1200, 800));
    }
    // Docks switched off before: the default layout brings them back, toggles checked.
    config.SetVal(13, false);
    config.SetVal(15, false);
    // Setting 0 asks for the default layout at the next start. The window resets it to false when
    // it has done so, which is why the layout is restored once and not at each start.
    config.SetVal(0, true);
    {
        auto window = Open();
        QCOMPARE(window->size(), QSize(1200, 800));
        QVERIFY(!config.GetBoolVal(0));
        QVERIFY(window->GetCommandDockwidget()->isVisible());
        QVERIFY(window->GetTreeDockwidget()->isVisible());
        QVERIFY(config.GetBoolVal(13) && config.GetBoolVal(15));
        QVERIFY(window->GetMainMenuTab()->GetIsBtnChecked(10012));
        QVERIFY(window->GetMainMenuTab()->GetIsBtnChecked(10014));
        QCOMPARE(window->GetTreeDockwidget()->width(), 300);
        // A dock switched off and on comes back at its default width.
        window->ShowHideTreeDockwidget(false);
        // The short waits let the event loop lay the docks out again, so that the width is read
        // after the change.
        QTest::qWait(50);
        window->ShowHideTreeDockwidget(true);
        QTest::qWait(50);
        QCOMPARE(window->GetTreeDockwidget()->width(), 300);
        window->ShowHidePropertyDockwidget(false);
        QTest::qWait(50);
        window->ShowHidePropertyDockwidget(true);
        QTest::qWait(50);
        QCOMPARE(window->GetPropertyDockwidget()->width(), 300);
    }
}

void TstAppMainWindow::CtrlSSavesTheCurrentView()
{
    auto window = Open();
    // The view belongs to the dock's object tree, so it is not deleted here.
    auto* view = new XAppTestView(500, QStringLiteral("e1"), window->GetViewDockwidget());
    QVERIFY(window->GetViewDockwidget()->AddView(view));
    view->Changed();
    // The modifiers must match exactly: with Shift added, the changed view is not saved.
    QTest::keyClick(window->GetCommandDockwidget(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(view->saves, 0);
    // The key is sent to the command dock and not to the view, so the shortcut has to work
    // wherever in the window the focus is.
    QTest::keyClick(window->GetCommandDockwidget(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(view->saves, 1);
    QVERIFY(!view->GetIsChanged());
}

void TstAppMainWindow::CommandsReachTheDispatcher()
{
    auto window = Open();
    Settle();
    window->OnCommand(1, 0, {});
    // takeLast() needs a non-empty list, so each of these checks also relies on the command having
    // sent a message.
    QCOMPARE(messages.takeLast(), XLanguage::Tr(10040));
    Settle();
    window->OnCommand(1, 15, {});
    QVERIFY(qobject_cast<qav::test::XViewTest*>(window->GetViewDockwidget()->GetCurrentView()));
    Settle();
    window->OnCommand(1, 10003, {});
    QVERIFY(qobject_cast<qav::ui::view::XWelcomeView*>(window->GetViewDockwidget()->GetCurrentView()));
    QCOMPARE(messages.takeLast(), XLanguage::Tr(489));
    Settle();
    // The test view is already open, so the command goes back to it instead of adding another: the
    // message is the same as for the change of view before, and the tab count stays at 2.
    window->OnCommand(1, 15, {});
    QCOMPARE(messages.takeLast(), XLanguage::Tr(489));
    QCOMPARE(window->GetViewDockwidget()->GetTabWidget()->count(), 2);
    Settle();
    // Closes the current tab, leaving the welcome view as the only one.
    window->OnCommand(1, 10005, {});
    QCOMPARE(window->GetViewDockwidget()->GetTabWidget()->count(), 1);
    Settle();
    // 初始化 in local mode imports the base data shipped with the program.
    window->OnCommand(1, 10033, {});
    // Exactly one "初始化完成" is expected, so an import that ran twice would fail here. On failure the
    // output shows both the messages and the text of the command dock.
    QVERIFY2(window->GetCommandDockwidget()->GetMsgText().count(QStringLiteral("初始化完成")) == 1,
             qPrintable(messages.join(QLatin1Char('/')) + QLatin1Char('#') + window->GetCommandDockwidget()->GetMsgText()));
    QVERIFY(!window->GetCommandDockwidget()->GetMsgText().contains(XLanguage::Tr(648)));
    Settle();
    window->OnCommand(1, 10011, {});
    // The import has just filled the command dock, so the empty text shows that command 10011
    // cleared it.
    QCOMPARE(window->GetCommandDockwidget()->GetMsgText(), QString());
    Settle();
    window->OnCommand(1, 10012, {{QStringLiteral("isChecked"), false}});
    QVERIFY(window->GetTreeDockwidget()->isHidden());
    QVERIFY(!qav::service::ui::XUiConfigService::GetService().GetBoolVal(13));
    // No plug-in owns this number: the dispatcher only logs it; the user sees nothing happen.
    const int shown = messages.size();
    const int tabs = window->GetViewDockwidget()->GetTabWidget()->count();
    Settle();
    window->OnCommand(1, 10000005, {});
    // Neither a message nor a tab may have been added since the two counts were taken.
    QCOMPARE(messages.size(), shown);
    QCOMPARE(window->GetViewDockwidget()->GetTabWidget()->count(), tabs);
}

void TstAppMainWindow::CommandWithoutPrivilegeIsRefused()
{
    auto window = Open();
    // A user without roles or grants, and a command guarded by a privilege.
    delete X_APPLICATION.users;
    // The application holds the user by plain pointer, so the old one is deleted first and the new
    // one is left to the application. The window was opened before, while the administrator was
    // still in place.
    X_APPLICATION.users = new qav::entity::basics::XUsersEntity();
    qav::core::XCommandType guarded = 0;
    const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
    // Finds the first command that the new user may not run. The break leaves only the inner loop;
    // the outer one stops because "guarded" is then no longer zero.
    for (auto it = map.cbegin(); it != map.cend() && !guarded; ++it) {
        for (qav::core::XCommandType type : it.value()) {
            if (!X_APPLICATION.users->GetIsPrivilegesByCommandType(type, map)) {
                guarded = type;
                break;
            }
        }
    }
    // If the map held no command refused to this user, the command sent next would be 0 and the
    // test would check something else.
    QVERIFY(guarded != 0);
    Settle();
    window->OnCommand(1, guarded, {});
    QCOMPARE(messages.takeLast(), XLanguage::Tr(507));
}

void TstAppMainWindow::ActionsBringTheirParameters()
{
    auto window = Open();
    Settle();
    window->OnCommand(1, 15, {});
    QCOMPARE(window->GetViewDockwidget()->GetTabWidget()->count(), 2);
    // Need type 1: the action's own parameters (close tab 0).
    qav::ui::custom::XAction close(2, 10007, 1, QStringLiteral("tabIndex"), 1);
    Settle();
    window->TrigerMenu(&close);
    QCOMPARE(window->GetViewDockwidget()->GetTabWidget()->count(), 1);
    // Need type 0: the toggle state of a checkable action.
    qav::ui::custom::XAction toggle(QStringLiteral("命令行"), 1, 10014, nullptr);
    // Makes the window pass the action's checked state on as a parameter. The action is unchecked,
    // so the command hides the dock.
    toggle.AddNeed(0);
    toggle.setCheckable(true);
    toggle.setChecked(false);
    Settle();
    window->TrigerMenu(&toggle);
    QVERIFY(window->GetCommandDockwidget()->isHidden());
    // 10032 reopens the current view through the view dock.
    qav::ui::custom::XAction refresh(QStringLiteral("刷新"), 1, 10032, nullptr);
    Settle();
    window->TrigerMenu(&refresh);
    // takeFirst() makes this stricter than takeLast() would: the refresh text must be the first
    // message since the start of the test, so opening, closing and hiding before it must have sent
    // none.
    QCOMPARE(messages.takeFirst(), XLanguage::Tr(1003) + XLanguage::Tr(7));
    QVERIFY(qobject_cast<qav::ui::view::XWelcomeView*>(window->GetViewDockwidget()->GetCurrentView()));
    // Refreshing the test view opens a new test view in its place.
    Settle();
    window->OnCommand(1, 15, {});
    // A QPointer turns null when its view is deleted, which a plain pointer could not show.
    QPointer<qav::ui::view::XBaseView> before = window->GetViewDockwidget()->GetCurrentView();
    QVERIFY(qobject_cast<qav::test::XViewTest*>(before.data()));
    Settle();
    window->TrigerMenu(&refresh);
    // The old view goes once the events in hand are done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The view is removed with deleteLater(), so it is gone only after the deferred deletes have
    // been sent by hand.
    QVERIFY(before.isNull());
    QVERIFY(qobject_cast<qav::test::XViewTest*>(window->GetViewDockwidget()->GetCurrentView()));
    // The new view replaced the old one; with a view merely added there would be three tabs.
    QCOMPARE(window->GetViewDockwidget()->GetTabWidget()->count(), 2);
    // Earlier messages are dropped so that an empty list proves that the plain action sent
    // nothing.
    messages.clear();
    // Not an XAction: nothing.
    QAction plain(QStringLiteral("普通"), nullptr);
    Settle();
    window->TrigerMenu(&plain);
    QVERIFY(messages.isEmpty());
}

void TstAppMainWindow::F1ShowsTheHelpOfTheLastHelpType()
{
    auto window = Open();
    QSignalSpy help(&X_APPLICATION, &qav::XApplication::SendShowHelp);
    // Only remembers the type; the help page changes when F1 is pressed.
    window->OnSetHelpType(33);
    QTest::keyClick(window->GetCommandDockwidget(), Qt::Key_F1);
    QCOMPARE(window->GetHelpDockwidget()->GetCurrentTag(), 33);
    window->OnSetHelpType(48);
    QTest::keyClick(window->GetCommandDockwidget(), Qt::Key_F1);
    // One signal for each of the two key presses: setting a type sends none, and a key press must
    // not be handled twice.
    QCOMPARE(help.size(), 2);
    QCOMPARE(window->GetHelpDockwidget()->GetCurrentTag(), 48);
}

void TstAppMainWindow::CashierOpensHidesAndReopens()
{
    auto window = Open();
    Settle();
    window->OnCommand(1, 841, {});
    qav::ui::view::XCashierView* cashier = window->GetCashierView();
    QVERIFY(cashier && cashier->isVisible());
    // windowState() is a set of flags, so the full-screen bit is tested and not the whole value.
    QVERIFY(cashier->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(cashier, Qt::Key_F12);
    QVERIFY(!cashier->isVisible());
    Settle();
    window->OnCommand(1, 841, {});
    // F12 hides the cashier view and does not delete it: the second command shows the same object
    // again.
    QCOMPARE(window->GetCashierView(), cashier);
    QVERIFY(cashier->isVisible());
}

// 收款 opened while the enterprise has no customer fails after its first steps (it reported 40 %);
// the till (which makes the retail customer) is opened and closed with F12; 收款 then opens. No
// task of any of them stays in the status bar: its main bar is hidden and no bar of the pop-up
// list runs.
void TstAppMainWindow::NoProgressStaysAfterAFailedOpenAndTheTill()
{
    auto window = Open();
    qav::ui::statusbar::XMainStatusBar* bar = window->GetMainStatusBar();
    // Collects the label formats of the bars in use, that is, those with a task id as object name.
    // A failed comparison then names the task that was left over.
    const auto running = [bar]() {
        QStringList tasks;
        for (const QProgressBar* task : bar->GetTaskBars())
            if (!task->objectName().isEmpty())
                tasks << task->format();
        return tasks;
    };
    Settle();
    window->OnCommand(1, 812, {});
    // Waits for the failure text, so that the progress checks run after the opening has ended and
    // not in the middle of it. On a timeout the text of the command dock is printed.
    QTRY_VERIFY2(window->GetCommandDockwidget()->GetMsgText().contains(XLanguage::Tr(10334)),
                 qPrintable(window->GetCommandDockwidget()->GetMsgText()));
    QVERIFY(!bar->GetMainProgressBar()->isVisible());
    QCOMPARE(running(), QStringList());
    Settle();
    window->OnCommand(1, 841, {});
    qav::ui::view::XCashierView* cashier = window->GetCashierView();
    QVERIFY(cashier && cashier->isVisible());
    QTest::keyClick(cashier, Qt::Key_F12);
    QVERIFY(!cashier->isVisible());
    Settle();
    window->OnCommand(1, 812, {});
    // The whole expression is evaluated again at each try, so the null check has to stand before
    // GetTitle().
    QTRY_VERIFY(window->GetViewDockwidget()->GetCurrentView()
                && window->GetViewDockwidget()->GetCurrentView()->GetTitle() == XLanguage::Tr(1077));
    // The successful opening has to end its task too, just like the failed one above.
    QCOMPARE(running(), QStringList());
    QVERIFY(!bar->GetMainProgressBar()->isVisible());
}

void TstAppMainWindow::PlusOneReusesFinishedLabels()
{
    auto window = Open();
    const QPoint at = window->mapToGlobal(QPoint(400, 500));
    window->PlusOneAnimation(at);
    // The first label is still running, so the second call needs a label of its own and the list
    // grows to 2.
    window->PlusOneAnimation(at);
    QCOMPARE(window->GetPlusOneLabelList().size(), 2);
    QLabel* first = window->GetPlusOneLabelList().first();
    QCOMPARE(first->text(), QStringLiteral("+1"));
    QVERIFY(first->isVisible());
    // A label hides when its animation ends but stays in the list, so the pointer remains valid
    // and the label can be used again.
    QTRY_VERIFY_WITH_TIMEOUT(!first->isVisible(), 6000);
    window->PlusOneAnimation(at);
    // The third call takes the finished label: the list stays at 2 and the first label is visible
    // again.
    QCOMPARE(window->GetPlusOneLabelList().size(), 2);
    QVERIFY(first->isVisible());
}

void TstAppMainWindow::CloseWaitsForUnsavedViews()
{
    auto window = Open();
    auto* view = new XAppTestView(500, QStringLiteral("e1"), window->GetViewDockwidget());
    QVERIFY(window->GetViewDockwidget()->AddView(view));
    // Marks the view as unsaved; this is what makes the window ask before it closes.
    view->Changed();
    {
        // The answer is given only while the scope lives, so it has to enclose the close() call
        // that opens the box. Its own block ends it before the next answer is installed.
        XModalHook::Scope answers([](const XModalHook::Request& request) { return Click(request, XLanguage::Tr(16)); });
        // This answer cancels the closing: close() returns false and the window stays open with
        // its views.
        QVERIFY(!window->close());
    }
    QVERIFY(window->isVisible());
    // A stale value on purpose: closing has to replace it with the tree's real state, which is
    // empty here because nothing is expanded.
    X_APPLICATION.treeExpandedIdList = QStringList{QStringLiteral("old")};
    {
        // With this answer the closing goes on, and the changed view is removed from the dock.
        XModalHook::Scope answers([](const XModalHook::Request& request) { return Click(request, XLanguage::Tr(782)); });
        QVERIFY(window->close());
    }
    // The welcome view stays; the tree's expanded items are kept for the state file.
    QCOMPARE(window->GetViewDockwidget()->GetTabWidget()->count(), 1);
    QCOMPARE(X_APPLICATION.treeExpandedIdList, QStringList());
}

void TstAppMainWindow::WindowSettingsAreWritten()
{
    {
        // The window is not closed by the test. The end of the block destroys it, and size and
        // state must have been stored by then.
        auto window = Open();
        window->resize(1000, 700);
    }
    QSettings settings;
    // Both values are needed: the geometry holds size and place of the window, the state the
    // arrangement of its docks.
    QVERIFY(!settings.value(QStringLiteral("mainWindow/geometry")).toByteArray().isEmpty());
    QVERIFY(!settings.value(QStringLiteral("mainWindow/state")).toByteArray().isEmpty());
    // Neither Init() nor show() is called, so the stored size must already be applied in the
    // constructor; without it the size would be the default 1200 x 800.
    XMainWindow again(nullptr);
    QCOMPARE(again.size(), QSize(1000, 700));
}

void TstAppMainWindow::WelcomeDialogShowsVersionProgressAndText()
{
    qav::ui::dialog::XWelcomeDialog dialog(nullptr);
    QCOMPARE(dialog.size(), QSize(600, 400));
    bool version = false;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        version = version || label->text().contains(QStringLiteral("2.29"));
    QVERIFY(version);
    // The test connects the dialog itself. The results are read right after the signals, without
    // an event loop in between, so they have to be delivered directly.
    connect(&X_APPLICATION, &qav::XApplication::SendProgress, &dialog, &qav::ui::dialog::XWelcomeDialog::OnProgress);
    connect(&X_APPLICATION, &qav::XApplication::SendCommandMsg, &dialog,
            qOverload<XInfo&>(&qav::ui::dialog::XWelcomeDialog::OnMsg));
    emit X_APPLICATION.SendProgress(30);
    // The text travels from OnInfo() through SendCommandMsg to the dialog's OnMsg(XInfo&), the
    // overload chosen above.
    X_APPLICATION.OnInfo(QStringLiteral("加载数据 100%"));
    // Text and value are independent: the message says 100% while the progress stays at the 30
    // sent before.
    QCOMPARE(dialog.GetProgress(), 30);
    QCOMPARE(dialog.findChild<QProgressBar*>()->text(), QStringLiteral("加载数据 100%"));
    // The overload for a plain string writes to the same place and replaces the earlier text.
    dialog.OnMsg(QStringLiteral("完成"));
    QCOMPARE(dialog.findChild<QProgressBar*>()->text(), QStringLiteral("完成"));
}

QTEST_MAIN(TstAppMainWindow)
#include "tst_app_main_window.moc"
