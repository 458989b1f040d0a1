// The ribbon menu of the main window.
#pragma once
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_help_type.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_plugin_command_type.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include <QMap>
#include <QString>

class QAction;

namespace qav::ui::view {
class XBaseView;
}

namespace qav::ui::menutab {

// Tabs of command buttons that send their actions to the main window, mirror the docks' visibility,
// show badges and the cloud account's balances. This form keeps the interface the main window and
// the dispatcher use and the badges (by command type); the tabs are built by the ribbon work.
class XMainMenuTab : public qav::ui::custom::XTabWidget
{
    Q_OBJECT
public:
    explicit XMainMenuTab(QWidget* parent);
    ~XMainMenuTab() override;

    // A badge on the button of the command; an empty text removes it.
    void ShowLabel(qav::core::XCommandType commandType, const QString& text);
    void RemoveLabel(qav::core::XCommandType commandType);
    void ViewChanged(qav::ui::view::XBaseView* view);
    void SetDockwidgetLocked(bool isLocked);

    const QMap<qav::core::XCommandType, QString>& GetLabelMap() const { return labelMap; }
    // The checked state of a dock toggle (10012 to 10017, 10037).
    bool GetIsBtnChecked(qav::core::XCommandType commandType) const { return checkedMap.value(commandType, false); }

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

private:
    int xcb = 0;
    int ltb = 0;
    QMap<qav::core::XCommandType, QString> labelMap;
    QMap<qav::core::XCommandType, bool> checkedMap;
};

} // namespace qav::ui::menutab
