// The ribbon menu of the main window.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_help_type.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_plugin_command_type.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "ui/menutab/x_menu_catalogue.h"
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class QScrollArea;

class QAction;
class QHBoxLayout;

namespace qav::service::network {
class XApplyToEnterpriseNetworkService;
class XCurrencyNetworkService;
class XExperienceGradeNetworkService;
}
namespace qav::service::ui {
class XUiConfigService;
}
namespace qav::ui::view {
class XBaseView;
}

namespace qav::ui::menutab {

class XMenutabWidget;

// Tabs of command button groups built once from the command catalogue and the plug-ins' menus by
// module, edition, cloud sign-in and privilege. Clicks go to the main window (the coin and
// experience buttons open their dialogs here); the ribbon mirrors the docks' visibility, shows
// badges and tab attention icons, the cloud account's balances and experience grade, and enables
// the editing groups of the current view.
class XMainMenuTab : public qav::ui::custom::XTabWidget
{
    Q_OBJECT
public:
    explicit XMainMenuTab(QWidget* parent);
    ~XMainMenuTab() override;

    // A badge on the first button of the command; on a tab that is not current the group's icon
    // marks the tab. An empty text clears the badge.
    void ShowLabel(qav::core::XCommandType commandType, const QString& text);
    void RemoveLabel(qav::core::XCommandType commandType);
    void ViewChanged(qav::ui::view::XBaseView* view);
    void SetDockwidgetLocked(bool isLocked);

    // Every group of every tab in creation order.
    const QList<XMenutabWidget*>& GetGroups() const { return groups; }
    // The fixed group of the key; null when it was not built.
    XMenutabWidget* GetGroup(XMenuGroupKey key) const { return fixedGroups.value(static_cast<int>(key)); }
    // The first group that has a button of the command; null when none has.
    XMenutabWidget* GetGroupOf(qav::core::XCommandType commandType) const;
    // The badges of all groups, by command type.
    QMap<qav::core::XCommandType, QString> GetLabelMap() const;
    // The checked state of a checkable button (the dock toggles 10012 to 10017 and 10037).
    bool GetIsBtnChecked(qav::core::XCommandType commandType) const;
    int GetXcb() const { return xcb; }
    int GetLtb() const { return ltb; }
    int GetJy() const { return jy; }
    int GetJyAdd() const { return jyAdd; }

    // The clock that spaces the experience steps, in milliseconds; tests put their own in.
    static void SetClock(std::function<qint64()> clock);

signals:
    void SendCommandMsg(qav::core::XInfo& info);
    void SendTriggered(QAction* action);

public slots:
    void RefreshApplyToEnterprise();
    void RefreshXcbAndLtb(bool isXcb, int count);
    void ShowHideTreeDockwidget(bool isShow);
    void ShowHidePropertyDockwidget(bool isShow);
    void ShowHideCommandDockwidget(bool isShow);
    void ShowHideViewDockwidget(bool isShow);
    void ShowHideResourceDockwidget(bool isShow);
    void AddJy();

private slots:
    void OnTriggered(QAction* action);
    void OnBtnHelpType(qav::core::XHelpType helpType);
    void OnXcbRefresh(int xcb);
    void OnPluginMainMenuShowLabel(qav::core::XPluginCommandType menu, QString label);
    void OnCurentChanged(int index);

protected:
    // The pages' scroll areas: their arrows follow their size and position, a wheel scrolls them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitMenu(bool isLocked, bool isTreeShow, bool isPropertyShow, bool isCommandShow, bool isViewShow,
                  bool isResourcesShow, bool isHelpShow);
    // A tab page whose groups stand side by side; `tabIndex` receives its tab's index. The page
    // sits in a scroll area of the tab: a ribbon wider than the window (English captions are long)
    // scrolls with two arrow buttons at its ends instead of squeezing its buttons until their
    // captions are cut. No scroll bar: the ribbon keeps its height.
    QWidget* NewPage(const QString& title, int& tabIndex);
    void UpdateScrollArrows(QScrollArea* area);
    void AddCatalogueButton(XMenutabWidget* group, const XMenuCatalogueEntry& row, const QMap<int, bool>& settings);
    void InitPluginTabs();
    void InitBalances();
    void SetJyGrade(int jy);
    void SetDockChecked(qav::core::XCommandType commandType, bool checked);
    XMenutabWidget* NewGroup(int tabIndex, const QString& title, const QIcon& icon, QWidget* parent,
                             QHBoxLayout* layout);
    static bool GetIsLoginServer();
    static bool GetIsPrivileged(qav::core::XCommandType commandType);

    int xcb = 0;
    int ltb = 0;
    int jy = 0;
    int jyAdd = 0;
    bool isJyTimeSet = false;
    qint64 lastJyTime = 0;
    QStringList jyGradeNames;
    QList<int> jyGradeValues;
    QList<XMenutabWidget*> groups;
    QMap<int, int> pluginCommandTabs;
    QMap<int, XMenutabWidget*> fixedGroups; // by XMenuGroupKey
    QMap<int, QWidget*> fixedPages;         // by the tab's text id
    qav::service::network::XApplyToEnterpriseNetworkService* applyService = nullptr;
    qav::service::network::XCurrencyNetworkService* currencyService = nullptr;
    qav::service::network::XExperienceGradeNetworkService* gradeService = nullptr;
    qav::service::ui::XUiConfigService* configService = nullptr;
};

} // namespace qav::ui::menutab
