// The command dispatcher of the main window.
#include "core/x_command_analyzing.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/plugin/x_plugin.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/x_view_test.h"
#include "ui/view/x_welcome_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"

namespace qav::core {

XCommandAnalyzing::XCommandAnalyzing(qav::ui::XMainWindow* mainWindow) : QObject(nullptr), mainWindow(mainWindow)
{
}

XCommandAnalyzing::~XCommandAnalyzing() = default;

bool XCommandAnalyzing::GetIsPrivileges(XCommandType type) const
{
    qav::entity::basics::XUsersEntity* users = qav::X_APPLICATION.users;
    return users
        && users->GetIsPrivilegesByCommandType(type, qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP);
}

void XCommandAnalyzing::Begin(XCommandOrigin, XCommandType type, const QMap<QString, QVariant>& params, XInfo& info)
{
    if (type == 0) {
        info.Append(10040);
        return;
    }
    if (!GetIsPrivileges(type)) {
        info.Append(507);
        return;
    }
    if (BeginSystem(type, params, info))
        return;
    BeginPlugin(type, params, info);
}

bool XCommandAnalyzing::BeginSystem(XCommandType type, const QMap<QString, QVariant>& params, XInfo& info)
{
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    const bool checked = params.value(QStringLiteral("isChecked")).toBool();
    const int tabIndex = params.value(QStringLiteral("tabIndex"), 0).toInt();
    const QMetaObject& welcome = qav::ui::view::XWelcomeView::staticMetaObject;
    switch (type) {
    case 15: OpenTestView(info); break;
    case 841: mainWindow->ShowCashierView(); break;
    case 10001: mainWindow->RaiseHelpDockwidget(); break;
    case 10003: OpenWelcomeView(info); break;
    case 10005: views->TabCloseAllExceptWelcome(welcome); break;
    case 10006: views->TabCloseAllExceptIndex(welcome, tabIndex); break;
    case 10007: views->TabClose(tabIndex); break;
    case 10008: views->SaveCurrent(); break;
    case 10009: views->SaveAll(); break;
    case 10011: mainWindow->GetCommandDockwidget()->ClearMsg(); break;
    case 10012: mainWindow->ShowHideTreeDockwidget(checked); break;
    case 10013: mainWindow->ShowHidePropertyDockwidget(checked); break;
    case 10014: mainWindow->ShowHideCommandDockwidget(checked); break;
    case 10015: mainWindow->ShowHideViewDockwidget(checked); break;
    case 10016: mainWindow->ShowHideResourceDockwidget(checked); break;
    case 10017: mainWindow->LockDockwidget(checked); break;
    case 10033: mainWindow->GetResourcesDockwidget()->LocalBaseDataInit(); break;
    case 10037: mainWindow->ShowHideHelpDockwidget(checked); break;
    default: return false;
    }
    return true;
}

void XCommandAnalyzing::OpenWelcomeView(XInfo& info)
{
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    if (views->IsOpenAndActivate(qav::ui::view::XWelcomeView::staticMetaObject, info, QString(), true))
        return;
    views->AddView(new qav::ui::view::XWelcomeView(views));
}

void XCommandAnalyzing::OpenTestView(XInfo& info)
{
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    if (views->IsOpenAndActivate(qav::test::XViewTest::staticMetaObject, info, QString(), true))
        return;
    views->AddView(new qav::test::XViewTest(views));
}

void XCommandAnalyzing::BeginPlugin(XCommandType type, const QMap<QString, QVariant>& params, XInfo& info)
{
    qav::plugin::XPlugin* plugin = qav::plugin::XPlugin::GetPluginByCommandType(
        qav::X_APPLICATION.pluginList, qav::X_APPLICATION.commandTypeBlockSize, type);
    if (!plugin) {
        info.Append(10040);
        return;
    }
    if (qav::ui::view::XBaseView* view = plugin->Begin(type, params, info))
        mainWindow->GetViewDockwidget()->AddView(view);
}

} // namespace qav::core
