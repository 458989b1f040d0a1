// The main window of QavApp.
#pragma once
#include "api_cpp/other/x_command_origin.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_help_type.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_privileges_type.h"
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QVariant>

class QAction;
class QLabel;
class QPropertyAnimation;

namespace qav::core {
class XCommandAnalyzing;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}
namespace qav::service::ui {
class XLatelyService;
class XUiConfigService;
}
namespace qav::ui::dockwidget {
class XBaseDockwidget;
class XCommandDockwidget;
class XHelpDockwidget;
class XPropertyDockwidget;
class XResourcesDockwidget;
class XTreeDockwidget;
class XViewDockwidget;
}
namespace qav::ui::menutab {
class XMainMenuTab;
}
namespace qav::ui::statusbar {
class XMainStatusBar;
}
namespace qav::ui::view {
class XBaseView;
class XCashierView;
}

namespace qav::ui {

// Holds the ribbon, the status bar and the docks, wires them together, owns the command dispatcher
// where every command arrives, keeps its layout in the window settings and closes only when every
// view is saved.
class XMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit XMainWindow(QWidget* parent);
    ~XMainWindow() override;

    bool Init();

    void RaiseHelpDockwidget();
    void ShowHideTreeDockwidget(bool isShow);
    void ShowHidePropertyDockwidget(bool isShow);
    void ShowHideCommandDockwidget(bool isShow);
    void ShowHideViewDockwidget(bool isShow);
    void ShowHideResourceDockwidget(bool isShow);
    void LockDockwidget(bool isLock);
    void ShowHideHelpDockwidget(bool isShow);
    void ShowCashierView();
    void PlusOneAnimation(const QPoint& globalPos);
    // Plays the "+1" of the main window that holds `table` at the row button `caption` of the row of
    // `entityId` (or at the menu button that holds it as an action); nothing when the button is not
    // on screen or the table is in no main window.
    static void PlusOneAtTableButton(qav::ui::custom::XEnhanceTableWidget* table, const QString& entityId,
                                     const QString& caption);

    // Whether Restart closed the window: the start-up sequence then starts the program again.
    bool GetIsRestart() const { return isRestart; }

    qav::ui::dockwidget::XTreeDockwidget* GetTreeDockwidget() const { return treeDockwidget; }
    qav::ui::dockwidget::XPropertyDockwidget* GetPropertyDockwidget() const { return propertyDockwidget; }
    qav::ui::dockwidget::XCommandDockwidget* GetCommandDockwidget() const { return commandDockwidget; }
    qav::ui::dockwidget::XViewDockwidget* GetViewDockwidget() const { return viewDockwidget; }
    qav::ui::dockwidget::XResourcesDockwidget* GetResourcesDockwidget() const { return resourcesDockwidget; }
    qav::ui::dockwidget::XHelpDockwidget* GetHelpDockwidget() const { return helpDockwidget; }
    qav::ui::menutab::XMainMenuTab* GetMainMenuTab() const { return mainMenuTab; }
    qav::ui::statusbar::XMainStatusBar* GetMainStatusBar() const { return mainStatusBar; }
    qav::core::XCommandAnalyzing* GetCommandAnalyzing() const { return commandAnalyzing; }
    qav::ui::view::XCashierView* GetCashierView() const { return cashierView; }
    const QList<QLabel*>& GetPlusOneLabelList() const { return plusOneLabelList; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void SendCommandMsg(qav::core::XInfo& info);

public slots:
    void OnSetStatusBarProgressStep(QString taskId, QString title, int iStep);
    void OnSetStatusBarInfo(QString info);
    void TrigerMenu(QAction* pAction);
    void OnCommand(qav::core::XCommandOrigin origin, qav::core::XCommandType type, const QMap<QString, QVariant>& params);
    void Restart();
    // A dock was closed by its own close button: its ribbon toggle and its shown setting go off.
    void DockwidgetHide(qav::ui::dockwidget::XBaseDockwidget* dock);
    void OnPlusOneAnimationFinished(QPropertyAnimation* animation);
    void OnMainMenuTabChanged(int index);
    void OnViewChanged(qav::ui::view::XBaseView* pView);
    bool OnGetIsPrivileges(QList<qav::core::XPT_TYPE> privilegesTypeList);
    void OnSetHelpType(qav::core::XHelpType helpType);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void InitUi();
    void CreateDocks();
    void LayoutDocks();
    void ConnectDocks();
    void ConnectCommonDock(qav::ui::dockwidget::XBaseDockwidget* dock, bool withHide);
    void ShowHideDock(QWidget* dock, int setting, bool isShow);
    // The default dock sizes; the dock layout applies them only once the window has its geometry.
    void ResizeDefaultDocks();
    bool OnKeyPress(QObject* watched, QKeyEvent* event);

    qav::ui::dockwidget::XTreeDockwidget* treeDockwidget = nullptr;
    qav::ui::dockwidget::XPropertyDockwidget* propertyDockwidget = nullptr;
    qav::ui::dockwidget::XCommandDockwidget* commandDockwidget = nullptr;
    qav::ui::dockwidget::XViewDockwidget* viewDockwidget = nullptr;
    qav::ui::dockwidget::XResourcesDockwidget* resourcesDockwidget = nullptr;
    qav::ui::dockwidget::XHelpDockwidget* helpDockwidget = nullptr;
    qav::ui::menutab::XMainMenuTab* mainMenuTab = nullptr;
    qav::ui::statusbar::XMainStatusBar* mainStatusBar = nullptr;
    qav::core::XCommandAnalyzing* commandAnalyzing = nullptr;
    QList<QLabel*> plusOneLabelList;
    QList<QPropertyAnimation*> plusOneAnimationList;
    qav::ui::view::XCashierView* cashierView = nullptr;
    qav::service::ui::XUiConfigService* uiConfigService = nullptr;
    qav::service::ui::XLatelyService* latelyService = nullptr;
    bool isRestart = false;
    bool isDefaultLayout = true;
};

} // namespace qav::ui
