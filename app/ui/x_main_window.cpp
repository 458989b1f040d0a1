// The main window of QavApp.
#include "ui/x_main_window.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include <QMenu>
#include <QPushButton>
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_action.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_help_dockwidget.h"
#include "ui/dockwidget/x_property_dockwidget.h"
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "ui/dockwidget/x_tree_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/statusbar/x_main_statusbar.h"
#include "ui/view/jxc/x_cashier_view.h"
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include "ui/view/x_welcome_view.h"
#include "x_application.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSettings>

namespace qav::ui {

using qav::core::XInfo;
using qav::core::XLanguage;
using namespace qav::ui::dockwidget;

namespace {
// The window builds the ribbon, status bar and docks, wires their signals together and passes user
// commands on to the command analyser. The constructor creates and connects everything and
// restores the saved layout; Init then adds the start page and the analyser, and the destructor
// writes layout and settings back. Ribbon actions go through TrigerMenu to OnCommand, where
// commands from the views and the command dock arrive directly. Dock visibility is kept in the UI
// settings under the numbers below, so ribbon, docks and settings have to change together. The
// tree and property docks may be absent.
enum Setting : int {
    RESTORE_DEFAULT_LAYOUT = 0,
    TREE_SHOWN = 13,
    PROPERTY_SHOWN = 14,
    COMMAND_SHOWN = 15,
    VIEW_SHOWN = 16,
    LANGUAGE = 17,
    DOCKS_LOCKED = 56,
    LATELY_COUNT = 57,
    RESOURCES_SHOWN = 65,
    HELP_SHOWN = 78,
};
// Default sizes in pixels, shared by the first layout and by a dock that is switched on again.
constexpr int DOCK_WIDTH = 300;
constexpr int COMMAND_DOCK_HEIGHT = 100;
const QString SETTINGS_GROUP = QStringLiteral("mainWindow");
} // namespace

XMainWindow::XMainWindow(QWidget* parent) : QMainWindow(parent)
{
    X_LOG_INFO << "启动主窗口";
    uiConfigService = &qav::service::ui::XUiConfigService::GetService();
    latelyService = &qav::service::ui::XLatelyService::GetService();
    // The default layout shows the window's docks again, each at its default size: the toggles
    // are set before the docks and the ribbon read them.
    const bool restoreDefault = uiConfigService->GetBoolVal(RESTORE_DEFAULT_LAYOUT);
    if (restoreDefault) {
        // Cleared at once, so the request for the default layout works for a single start.
        uiConfigService->SetVal(RESTORE_DEFAULT_LAYOUT, false);
        for (int shown : {TREE_SHOWN, PROPERTY_SHOWN, COMMAND_SHOWN, VIEW_SHOWN})
            uiConfigService->SetVal(shown, true);
    }
    // The docks must exist and carry their object names before restoreState below, which can place
    // only docks it finds.
    InitUi();
    if (restoreDefault) {
        // The saved geometry and state are left unread; showEvent then gives the docks their
        // default sizes.
        isDefaultLayout = true;
        resize(1200, 800);
    } else {
        QSettings settings;
        settings.beginGroup(SETTINGS_GROUP);
        // A first start has no saved geometry: the window opens at the default size.
        if (!restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray()))
            resize(1200, 800);
        // Without a saved state, or with one that Qt rejects, restoreState returns false and the
        // docks get their default sizes at the first show.
        isDefaultLayout = !restoreState(settings.value(QStringLiteral("state")).toByteArray());
        settings.endGroup();
    }
}

XMainWindow::~XMainWindow()
{
    QSettings settings;
    settings.beginGroup(SETTINGS_GROUP);
    // Written while the docks still exist: as children they are destroyed only after this
    // destructor's body, and saveState describes their places.
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("state"), saveState());
    settings.endGroup();
    {
        // Both writes share the guard, and Commit is reached only after both have returned. The
        // block ends the guard's life before the rest of the teardown. The count of recent items
        // has the same lower limit of 1 as the start page applies to this setting.
        qav::core::XTransactionGuard guard;
        latelyService->SaveEntityByItem(qMax(1, uiConfigService->GetIntVal(LATELY_COUNT)));
        uiConfigService->SaveAndClearData();
        guard.Commit();
    }
    // Deleted here, while the window's own members are still alive, and cleared because OnCommand
    // tests the pointer before using it.
    delete commandAnalyzing;
    commandAnalyzing = nullptr;
}

// The order matters: CreateDocks connects to the ribbon, and ConnectDocks to the ribbon and the
// status bar, so both are made first. The lock can be applied only once the docks exist.
void XMainWindow::InitUi()
{
    qav::XApplication& app = qav::X_APPLICATION;
    // Set before this window looks up its first text.
    app.languageType = uiConfigService->GetIntVal(LANGUAGE);
    const QString edition = app.GetClientType() == 2 ? XLanguage::Tr(1212) : XLanguage::Tr(1211);
    // Reads as name(edition)-enterprise; without an enterprise the title ends at the dash.
    setWindowTitle(XLanguage::Tr(0) + QStringLiteral("(") + edition + QStringLiteral(")-")
                   + (app.enterprise ? app.enterprise->GetName() : QString()));
    setWindowIcon(QIcon(QStringLiteral(":/img/smallLogo_512.png")));
    setDockNestingEnabled(true);

    mainMenuTab = new qav::ui::menutab::XMainMenuTab(this);
    connect(mainMenuTab, &qav::ui::menutab::XMainMenuTab::SendTriggered, this, &XMainWindow::TrigerMenu);
    connect(mainMenuTab, &QTabWidget::currentChanged, this, &XMainWindow::OnMainMenuTabChanged);
    setMenuWidget(mainMenuTab);
    mainMenuTab->RefreshApplyToEnterprise();
    mainStatusBar = new qav::ui::statusbar::XMainStatusBar(this);
    setStatusBar(mainStatusBar);
    CreateDocks();
    LayoutDocks();
    const bool locked = uiConfigService->GetBoolVal(DOCKS_LOCKED);
    // The stored value is applied to the docks and then shown in the ribbon, as LockDockwidget
    // does not touch the ribbon.
    LockDockwidget(locked);
    mainMenuTab->SetDockwidgetLocked(locked);
    ConnectDocks();
}

// The tree and property docks are created together or not at all. Other methods rely on this: they
// test only one of the two pointers and then use both. The view, command, resources and help docks
// always exist after this call.
void XMainWindow::CreateDocks()
{
    qav::XApplication& app = qav::X_APPLICATION;
    // The view dock gets empty strings for the ids and the name when no enterprise or user is set.
    viewDockwidget = new XViewDockwidget(app.enterprise ? app.enterprise->GetId() : QString(),
                                         app.users ? app.users->GetId() : QString(),
                                         app.users ? app.users->GetName() : QString(), app.GetClientType(), this);
    // Qt's saveState and restoreState recognise docks by object name. Renaming one makes its saved
    // position unusable, and two equal names would be confused with each other.
    viewDockwidget->setObjectName(QStringLiteral("viewDockwidget"));
    setCentralWidget(viewDockwidget);
    // Either bit is enough: flags 0x1, 0x10 or 0x11 bring the two docks, flags 0x6 do not.
    if (app.moduleFlags & (0x1 | 0x10)) {
        treeDockwidget = new XTreeDockwidget(this);
        treeDockwidget->setObjectName(QStringLiteral("treeDockwidget"));
        propertyDockwidget = new XPropertyDockwidget(this);
        propertyDockwidget->setObjectName(QStringLiteral("propertyDockwidget"));
    }
    commandDockwidget = new XCommandDockwidget(this);
    commandDockwidget->setObjectName(QStringLiteral("commandDockwidget"));
    resourcesDockwidget = new XResourcesDockwidget(this);
    resourcesDockwidget->setObjectName(QStringLiteral("resourcesDockwidget"));
    if (!uiConfigService->GetBoolVal(RESOURCES_SHOWN))
        resourcesDockwidget->hide();
    connect(resourcesDockwidget, &XResourcesDockwidget::RefreshXcbAndLtb, mainMenuTab,
            &qav::ui::menutab::XMainMenuTab::RefreshXcbAndLtb);
    helpDockwidget = new XHelpDockwidget(this);
    helpDockwidget->setObjectName(QStringLiteral("helpDockwidget"));
}

void XMainWindow::LayoutDocks()
{
    // On a touch screen the docks share one tabbed place at the left, with the command dock as the
    // one the others are stacked on. Otherwise the tree stands at the left, and the property,
    // resources and help docks are tabs at the right.
    if (qav::X_APPLICATION.isTouchScreen) {
        addDockWidget(Qt::LeftDockWidgetArea, commandDockwidget);
        QList<QDockWidget*> onCommand{helpDockwidget, resourcesDockwidget};
        if (propertyDockwidget)
            onCommand << propertyDockwidget << treeDockwidget;
        for (QDockWidget* dock : onCommand)
            tabifyDockWidget(commandDockwidget, dock);
    } else {
        if (treeDockwidget)
            addDockWidget(Qt::LeftDockWidgetArea, treeDockwidget);
        // Without a property dock the resources dock takes its place as the base of the right-hand
        // tabs. The cast gives both branches of the conditional a common type.
        QDockWidget* right = propertyDockwidget ? static_cast<QDockWidget*>(propertyDockwidget) : resourcesDockwidget;
        addDockWidget(Qt::RightDockWidgetArea, right);
        if (propertyDockwidget)
            tabifyDockWidget(propertyDockwidget, resourcesDockwidget);
        tabifyDockWidget(right, helpDockwidget);
        // Brings the base dock to the front, since the docks tabbed onto it would otherwise decide
        // which tab is seen.
        right->raise();
        // The vertical orientation splits the right area, so the command dock comes below the tabs
        // instead of beside them.
        addDockWidget(Qt::RightDockWidgetArea, commandDockwidget, Qt::Vertical);
    }
}

void XMainWindow::ResizeDefaultDocks()
{
    QList<QDockWidget*> wide;
    if (treeDockwidget)
        wide.append(treeDockwidget);
    // On a touch screen these docks are tabs on the command dock and get no width of their own.
    // One dock of the right-hand tab group is enough elsewhere, as tabs share their size.
    if (!qav::X_APPLICATION.isTouchScreen)
        wide.append(propertyDockwidget ? static_cast<QDockWidget*>(propertyDockwidget) : resourcesDockwidget);
    // resizeDocks needs one size per dock: two docks give the list 300, 300.
    resizeDocks(wide, QVector<int>(wide.size(), DOCK_WIDTH).toList(), Qt::Horizontal);
    resizeDocks({commandDockwidget}, {COMMAND_DOCK_HEIGHT}, Qt::Vertical);
}

void XMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The sizes are given once the window is being shown, when its layout can take them. The flag
    // is cleared first, so hiding and showing the window later does not undo the sizes the user
    // has set.
    if (isDefaultLayout) {
        isDefaultLayout = false;
        ResizeDefaultDocks();
    }
}

// The dock is bound into the lambda so that DockwidgetHide learns which one was hidden. The
// command dock must already exist, as it receives the messages.
void XMainWindow::ConnectCommonDock(XBaseDockwidget* dock, bool withHide)
{
    if (withHide)
        connect(dock, &XBaseDockwidget::SendHide, this, [this, dock]() { DockwidgetHide(dock); });
    connect(dock, &XBaseDockwidget::SendCommandMsg, commandDockwidget, &XCommandDockwidget::PrintCommandMsg);
    connect(dock, &XBaseDockwidget::SendSetHelpType, this, &XMainWindow::OnSetHelpType);
}

void XMainWindow::ConnectDocks()
{
    using Base = XBaseDockwidget;
    using Status = qav::ui::statusbar::XMainStatusBar;
    // The whole block depends on the tree and property docks; when they are absent, nothing is
    // connected to a null object and the remaining docks still work.
    if (treeDockwidget) {
        ConnectCommonDock(treeDockwidget, true);
        propertyDockwidget->ConnectSourceDock(treeDockwidget);
        // SendPropertyRefreshEntity has one form for a single entity and one for a vector, so
        // qOverload must name the form meant. The tree is connected for the single entity only,
        // the view dock for both.
        connect(treeDockwidget, qOverload<qav::core::XBaseEntity*>(&Base::SendPropertyRefreshEntity),
                propertyDockwidget, qOverload<qav::core::XBaseEntity*>(&XPropertyDockwidget::PropertyRefreshEntity));
        connect(treeDockwidget, &XTreeDockwidget::SendOpenView, this, &XMainWindow::TrigerMenu);
        connect(treeDockwidget, &XTreeDockwidget::SendShortcutKey, this, &XMainWindow::TrigerMenu);
        ConnectCommonDock(propertyDockwidget, true);
        connect(propertyDockwidget, &Base::SendTreeRefresh, treeDockwidget, &XTreeDockwidget::RefreshTree);
        connect(propertyDockwidget, &XPropertyDockwidget::SendCurPropertyName, viewDockwidget,
                &XViewDockwidget::OnCurPropertyName);
        connect(viewDockwidget, &Base::SendTreeRefresh, treeDockwidget, &XTreeDockwidget::RefreshTree);
        propertyDockwidget->ConnectSourceDock(viewDockwidget);
        connect(viewDockwidget, qOverload<qav::core::XBaseEntity*>(&Base::SendPropertyRefreshEntity),
                propertyDockwidget, qOverload<qav::core::XBaseEntity*>(&XPropertyDockwidget::PropertyRefreshEntity));
        connect(viewDockwidget, qOverload<const QVector<qav::core::XBaseEntity*>&>(&Base::SendPropertyRefreshEntity),
                propertyDockwidget,
                qOverload<const QVector<qav::core::XBaseEntity*>&>(&XPropertyDockwidget::PropertyRefreshEntity));
        connect(commandDockwidget, &Base::SendTreeRefresh, treeDockwidget, &XTreeDockwidget::RefreshTree);
    }
    ConnectCommonDock(viewDockwidget, true);
    connect(viewDockwidget, &Base::SendCommandInfo, commandDockwidget, &XCommandDockwidget::PrintCommandStrMsg);
    connect(viewDockwidget, &Base::OnStatusInfo, mainStatusBar, &Status::OnSetInfo);
    connect(viewDockwidget, &XViewDockwidget::SendViewChanged, this, &XMainWindow::OnViewChanged);
    // The command dock's commands are connected to the same slot below, so both sources share one
    // path and one form of reply.
    connect(viewDockwidget, &Base::SendCommand, this, &XMainWindow::OnCommand);
    connect(viewDockwidget, &Base::SendProgress, mainStatusBar, &Status::OnSetProgressStep);
    connect(viewDockwidget, &XViewDockwidget::SendAddJy, mainMenuTab, &qav::ui::menutab::XMainMenuTab::AddJy);
    connect(viewDockwidget, &Base::SendTrigerMenu, this, &XMainWindow::TrigerMenu);
    ConnectCommonDock(commandDockwidget, true);
    connect(commandDockwidget, &Base::SendCommand, this, &XMainWindow::OnCommand);
    ConnectCommonDock(resourcesDockwidget, true);
    connect(resourcesDockwidget, &Base::SendProgress, mainStatusBar, &Status::OnSetProgressStep);
    // The help dock is connected for its messages only, without the hide and help type signals
    // that ConnectCommonDock adds.
    connect(helpDockwidget, &Base::SendCommandMsg, commandDockwidget, &XCommandDockwidget::PrintCommandMsg);

    qav::XApplication* app = &qav::X_APPLICATION;
    connect(app, &qav::XApplication::SendCommandMsg, commandDockwidget, &XCommandDockwidget::PrintCommandMsg);
    connect(app, &qav::XApplication::SendStatusInfo, mainStatusBar, &Status::OnSetInfo);
    connect(app, &qav::XApplication::SendShowHelp, helpDockwidget, &XHelpDockwidget::ToTag);
    connect(this, &XMainWindow::SendCommandMsg, commandDockwidget, &XCommandDockwidget::PrintCommandMsg);
    connect(mainMenuTab, &qav::ui::menutab::XMainMenuTab::SendCommandMsg, commandDockwidget,
            &XCommandDockwidget::PrintCommandMsg);
}

// Runs after the constructor, so the messages sent here already find the command dock connected.
// Until the analyser is created, OnCommand does nothing but send an empty message.
bool XMainWindow::Init()
{
    viewDockwidget->AddView(new qav::ui::view::XWelcomeView(viewDockwidget));
    commandAnalyzing = new qav::core::XCommandAnalyzing(this);
    connect(commandAnalyzing, &qav::core::XCommandAnalyzing::SendAddJy, mainMenuTab,
            &qav::ui::menutab::XMainMenuTab::AddJy);
    connect(commandAnalyzing, &qav::core::XCommandAnalyzing::SendInitProgress, mainStatusBar,
            &qav::ui::statusbar::XMainStatusBar::OnSetProgressStep);
    if (treeDockwidget)
        connect(commandAnalyzing, &qav::core::XCommandAnalyzing::SendTreeRefresh, treeDockwidget,
                &XTreeDockwidget::RefreshTree);
    // A first cloud login, or the first start of a new local database (or of one whose first
    // import never finished): the enterprise gets its base data.
    if (qav::X_APPLICATION.GetIsFirst() || qav::X_APPLICATION.isNewDatabase) {
        XInfo info(10057);
        emit SendCommandMsg(info);
        // A failed import is reported but does not stop the start: Init still returns true and the
        // window can be used.
        if (!resourcesDockwidget->LocalBaseDataInit()) {
            // The import is tried again at the next start; the user may also start it by hand.
            XInfo failed(QStringLiteral("企业的基础数据没有导入，下次启动时再试；也可以在“%1 → %2”导入")
                             .arg(XLanguage::Tr(522), XLanguage::Tr(1288)),
                         1);
            emit SendCommandMsg(failed);
        }
    }
    return true;
}

void XMainWindow::OnSetStatusBarProgressStep(QString taskId, QString title, int iStep)
{
    mainStatusBar->OnSetProgressStep(taskId, title, iStep);
}

void XMainWindow::OnSetStatusBarInfo(QString info)
{
    mainStatusBar->OnSetInfo(info);
}

void XMainWindow::TrigerMenu(QAction* pAction)
{
    auto* action = qobject_cast<qav::ui::custom::XAction*>(pAction);
    // Plain Qt actions carry no command, so they are ignored here.
    if (!action)
        return;
    QMap<QString, QVariant> params;
    // The need list decides which parameters travel with the command. Need 1 replaces the whole
    // map while 0 and 2 add to it, so order counts: 1, 2 keeps the action's own parameters and the
    // entity id, but 2, 1 leaves only the action's own.
    for (qav::core::XCommandNeedType need : action->GetNeedList()) {
        if (need == 0 && action->isCheckable())
            params.insert(QStringLiteral("isChecked"), action->isChecked());
        else if (need == 1)
            params = action->GetParam();
        else if (need == 2 && treeDockwidget)
            params.insert(QStringLiteral("curEntityId"), treeDockwidget->GetCurrentEntityId());
    }
    // The two refresh commands are carried out here and never reach the analyser. The view refresh
    // announces itself with the same two message parts as F5.
    if (action->GetCommandType() == 10032) {
        XInfo info;
        info.Append(1003);
        info.Append(7);
        emit SendCommandMsg(info);
        viewDockwidget->Refresh();
        return;
    }
    // Without a tree the command ends here without effect; it is not passed on.
    if (action->GetCommandType() == 10038) {
        if (treeDockwidget)
            treeDockwidget->Refresh();
        return;
    }
    OnCommand(action->GetCommandOrigin(), action->GetCommandType(), params);
}

void XMainWindow::OnCommand(qav::core::XCommandOrigin origin, qav::core::XCommandType type,
                            const QMap<QString, QVariant>& params)
{
    XInfo info;
    if (commandAnalyzing)
        commandAnalyzing->Begin(origin, type, params, info);
    // Sent after the analyser has returned, so the message carries whatever it put into info.
    emit SendCommandMsg(info);
}

void XMainWindow::Restart()
{
    // The window closes as its close button does: unsaved views are asked about and a refusal
    // cancels the restart. The start-up sequence starts the new copy once the state is written.
    isRestart = true;
    if (!close()) {
        isRestart = false;
        return;
    }
    QCoreApplication::exit(0);
}

void XMainWindow::DockwidgetHide(XBaseDockwidget* dock)
{
    struct Toggle { XBaseDockwidget* dock; void (qav::ui::menutab::XMainMenuTab::*uncheck)(bool); int setting; };
    const Toggle toggles[] = {
        {treeDockwidget, &qav::ui::menutab::XMainMenuTab::ShowHideTreeDockwidget, TREE_SHOWN},
        {propertyDockwidget, &qav::ui::menutab::XMainMenuTab::ShowHidePropertyDockwidget, PROPERTY_SHOWN},
        {commandDockwidget, &qav::ui::menutab::XMainMenuTab::ShowHideCommandDockwidget, COMMAND_SHOWN},
        {viewDockwidget, &qav::ui::menutab::XMainMenuTab::ShowHideViewDockwidget, VIEW_SHOWN},
        {resourcesDockwidget, &qav::ui::menutab::XMainMenuTab::ShowHideResourceDockwidget, RESOURCES_SHOWN},
    };
    for (const Toggle& toggle : toggles) {
        // A dock that was not created has a null entry here, and the first test keeps it from
        // matching a null argument. The match is followed by unticking the ribbon and storing the
        // setting, so that the dock stays hidden at the next start.
        if (toggle.dock && toggle.dock == dock) {
            (mainMenuTab->*toggle.uncheck)(false);
            uiConfigService->SetVal(toggle.setting, false);
            return;
        }
    }
}

// Serves the ribbon's toggles. For an absent dock it returns before the setting is written, so the
// stored value stays as it was.
void XMainWindow::ShowHideDock(QWidget* dock, int setting, bool isShow)
{
    if (!dock)
        return;
    // Must be read before setVisible, which changes the hidden state. Showing a dock that is
    // already visible therefore leaves its size alone.
    const bool returning = isShow && dock->isHidden();
    dock->setVisible(isShow);
    uiConfigService->SetVal(setting, isShow);
    // A dock switched on again comes back at its default size, not squeezed to its smallest.
    auto* docked = qobject_cast<QDockWidget*>(dock);
    // A floating dock is a window with a size of its own, and the view dock is the central widget,
    // which resizeDocks does not handle.
    if (!returning || !docked || docked->isFloating() || dock == viewDockwidget)
        return;
    // At the right the command dock lies below other docks, so its height of 100 is restored. In
    // the left area, where the touch layout stacks it with the others, it is the width of 300
    // instead.
    if (docked == commandDockwidget && dockWidgetArea(docked) != Qt::LeftDockWidgetArea)
        resizeDocks({docked}, {COMMAND_DOCK_HEIGHT}, Qt::Vertical);
    else
        resizeDocks({docked}, {DOCK_WIDTH}, Qt::Horizontal);
}

void XMainWindow::RaiseHelpDockwidget()
{
    // Shown first, as raising alone does not reveal a hidden dock; raise() then brings its tab to
    // the front. The stored setting is not changed.
    helpDockwidget->show();
    helpDockwidget->raise();
}

void XMainWindow::ShowHideTreeDockwidget(bool isShow)
{
    ShowHideDock(treeDockwidget, TREE_SHOWN, isShow);
}

void XMainWindow::ShowHidePropertyDockwidget(bool isShow)
{
    ShowHideDock(propertyDockwidget, PROPERTY_SHOWN, isShow);
}

void XMainWindow::ShowHideCommandDockwidget(bool isShow)
{
    ShowHideDock(commandDockwidget, COMMAND_SHOWN, isShow);
}

void XMainWindow::ShowHideViewDockwidget(bool isShow)
{
    ShowHideDock(viewDockwidget, VIEW_SHOWN, isShow);
}

void XMainWindow::ShowHideResourceDockwidget(bool isShow)
{
    ShowHideDock(resourcesDockwidget, RESOURCES_SHOWN, isShow);
}

void XMainWindow::ShowHideHelpDockwidget(bool isShow)
{
    ShowHideDock(helpDockwidget, HELP_SHOWN, isShow);
}

// Stores the choice and applies it to the docks that exist. While locked, a dock cannot be moved,
// floated or closed by its title bar; the ribbon toggles still work, since they call setVisible.
void XMainWindow::LockDockwidget(bool isLock)
{
    uiConfigService->SetVal(DOCKS_LOCKED, isLock);
    const QDockWidget::DockWidgetFeatures features = isLock
        ? QDockWidget::NoDockWidgetFeatures
        : QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable;
    for (QDockWidget* dock : QList<QDockWidget*>{treeDockwidget, propertyDockwidget, commandDockwidget, viewDockwidget,
                                                 resourcesDockwidget, helpDockwidget}) {
        if (dock)
            dock->setFeatures(features);
    }
}

void XMainWindow::ShowCashierView()
{
    qav::XApplication& app = qav::X_APPLICATION;
    if (app.enterprise)
        app.enterprise->InitMaterialNamePinYin(app.pinyinInitialMap);
    // Created at the first use and then kept: F12 only hides it, so the next call shows the same
    // view again.
    if (!cashierView) {
        cashierView = new qav::ui::view::XCashierView(this);
        // As a child of the main window it would be drawn inside it; Qt::Window makes it a window
        // of its own. Changing the flags hides a widget, so this comes before it is shown.
        cashierView->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        // Installed before the first show, so that eventFilter also sees that Show event and
        // suspends the view in front.
        cashierView->installEventFilter(this);
    }
    // The screen's whole area also where no window manager applies the full-screen state.
    QScreen* screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        cashierView->setGeometry(screen->geometry());
    cashierView->showFullScreen();
    // The till is a window of its own: it takes the keyboard from the main window.
    cashierView->activateWindow();
    cashierView->setFocus();
}

// Labels and animations are kept in two lists in which equal indexes belong together. A stopped
// pair is reused, and a new one is made only when the others are still running: three calls within
// 3 seconds give three pairs, and a call after the first has finished takes index 0 again.
void XMainWindow::PlusOneAnimation(const QPoint& globalPos)
{
    int index = -1;
    for (int i = 0; i < plusOneAnimationList.size(); ++i) {
        if (plusOneAnimationList.at(i)->state() == QAbstractAnimation::Stopped) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        auto* label = new QLabel(QStringLiteral("+1"), this);
        label->setStyleSheet(QStringLiteral("color:red"));
        QFont font = label->font();
        font.setPointSize(16);
        font.setWeight(75);
        label->setFont(font);
        label->raise();
        auto* animation = new QPropertyAnimation(label, "pos", this);
        animation->setEasingCurve(QEasingCurve::Linear);
        animation->setDuration(3000);
        connect(animation, &QPropertyAnimation::finished, this,
                [this, animation]() { OnPlusOneAnimationFinished(animation); });
        // Both lists must grow together, because OnPlusOneAnimationFinished finds the label by the
        // animation's index.
        plusOneLabelList.append(label);
        plusOneAnimationList.append(animation);
        index = plusOneLabelList.size() - 1;
    }
    QLabel* label = plusOneLabelList.at(index);
    QPropertyAnimation* animation = plusOneAnimationList.at(index);
    // The label is a child of this window, so its position has to be in window coordinates.
    const QPoint start = mapFromGlobal(globalPos);
    label->show();
    label->raise();
    animation->setStartValue(start);
    // Smaller y is higher up: from (400, 500) the label rises to (400, 300).
    animation->setEndValue(start - QPoint(0, 200));
    animation->start();
}

void XMainWindow::PlusOneAtTableButton(qav::ui::custom::XEnhanceTableWidget* table, const QString& entityId,
                                       const QString& caption)
{
    if (!table)
        return;
    // The point (0, 0) stands for no position found, both here and after the search below.
    QPoint at = table->GetOperationBtnPoint(entityId, caption);
    // Merged row buttons are actions of one menu button: that button is where the user pressed.
    const qav::ui::custom::XTableRow* row = table->GetTableWidget()->GetRowByEntityId(entityId);
    // Looks through the row's buttons for a menu with an action of this caption and takes that
    // button's top left corner. A missing row or a row without a button widget skips the search.
    if (at == QPoint(0, 0) && row && row->GetOperationBtnParentWidget())
        for (QPushButton* button : row->GetOperationBtnParentWidget()->findChildren<QPushButton*>())
            if (button->menu())
                for (const QAction* action : button->menu()->actions())
                    if (action->text() == caption)
                        at = button->mapToGlobal(QPoint(0, 0));
    if (at == QPoint(0, 0))
        return;
    // A table in another top-level window, such as the till, fails the cast, and no animation is
    // shown.
    if (auto* mainWindow = qobject_cast<XMainWindow*>(table->window()))
        mainWindow->PlusOneAnimation(at);
}

void XMainWindow::OnPlusOneAnimationFinished(QPropertyAnimation* animation)
{
    // Hides the label but keeps the pair, which PlusOneAnimation can then use again.
    const int index = plusOneAnimationList.indexOf(animation);
    if (index >= 0)
        plusOneLabelList.at(index)->hide();
}

void XMainWindow::OnMainMenuTabChanged(int index)
{
    // Opening the tab with index 4 removes its icon; other tabs keep theirs.
    if (index == 4)
        mainMenuTab->setTabIcon(index, QIcon());
}

void XMainWindow::OnViewChanged(qav::ui::view::XBaseView* pView)
{
    mainMenuTab->ViewChanged(pView);
}

bool XMainWindow::OnGetIsPrivileges(QList<qav::core::XPT_TYPE> privilegesTypeList)
{
    qav::entity::basics::XUsersEntity* users = qav::X_APPLICATION.users;
    // Without a user the answer is false, so no privilege is granted before one is set.
    return users && users->GetIsPrivilegesOneByPrivileges(privilegesTypeList);
}

void XMainWindow::OnSetHelpType(qav::core::XHelpType helpType)
{
    qav::X_APPLICATION.SetHelpType(helpType);
}

bool XMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Keys come first, and one that OnKeyPress has used goes no further. The cast is valid because
    // the event type was tested before it.
    if (event->type() == QEvent::KeyPress && OnKeyPress(watched, static_cast<QKeyEvent*>(event)))
        return true;
    // The till works over the view in front: its writes reach that view as another view's do.
    if (cashierView && watched == cashierView && viewDockwidget) {
        // Show and Hide come in turn as the till opens and closes, which pairs each suspension
        // with a resumption. Neither event is consumed: both go on to the base class and to the
        // till itself.
        if (event->type() == QEvent::Show)
            viewDockwidget->SuspendFront();
        else if (event->type() == QEvent::Hide)
            viewDockwidget->ResumeFront();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The window's shortcuts are tested before the till's keys, so Ctrl+S and F5 keep their meaning
// there and are not handed to the till from here. The return value tells eventFilter whether the
// key was used.
bool XMainWindow::OnKeyPress(QObject* watched, QKeyEvent* key)
{
    // The modifiers must be exactly Ctrl: Ctrl+Shift+S is not taken as a save.
    if (key->key() == Qt::Key_S && key->modifiers() == Qt::ControlModifier) {
        OnCommand(4, 10008, {});
        return true;
    }
    if (key->key() == Qt::Key_F5) {
        // The mouse position chooses what F5 refreshes. IsRefreshDue is asked only when the
        // pointer is over the dock; if it declines, the key is left to the focused widget.
        if (treeDockwidget && treeDockwidget->underMouse() && treeDockwidget->IsRefreshDue(5)) {
            XInfo info;
            info.Append(1003);
            info.Append(8);
            emit SendCommandMsg(info);
            treeDockwidget->Refresh();
            return true;
        }
        if (viewDockwidget->underMouse() && viewDockwidget->IsRefreshDue(5)) {
            XInfo info;
            info.Append(1003);
            info.Append(7);
            emit SendCommandMsg(info);
            viewDockwidget->Refresh();
            return true;
        }
        return false;
    }
    if (cashierView && watched == cashierView) {
        if (key->key() == Qt::Key_F12) {
            // Hiding sends the Hide event through eventFilter, which resumes the view in front.
            cashierView->hide();
            return true;
        }
        // Other keys go to the till, and its answer decides whether they still reach the focused
        // widget.
        return cashierView->OnKeyPress(key->key(), key->text());
    }
    return false;
}

void XMainWindow::closeEvent(QCloseEvent* event)
{
    // The welcome view is named by its type and stays open; closing the others comes before the
    // check, so that the check sees the outcome.
    viewDockwidget->TabCloseAllExceptWelcome(qav::ui::view::XWelcomeView::staticMetaObject);
    if (!viewDockwidget->GetIsAllSaved()) {
        // An ignored event keeps the window open and makes close() return false, which is how
        // Restart learns of the refusal.
        event->ignore();
        return;
    }
    if (treeDockwidget)
        qav::X_APPLICATION.treeExpandedIdList = treeDockwidget->GetTreeItemExpandedIdList();
    event->accept();
}

} // namespace qav::ui
