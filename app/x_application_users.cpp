// The application object: user verification, the user's data, privileges and plug-ins.
#include "x_application.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/network/x_md5.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/plugin/x_plugin.h"
#include "api_cpp/plugin/x_plugin_loader.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/ui/x_str_command_users_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include "service/network/x_login_network_service.h"
#include "ui/dialog/x_back_or_join_enterprise_dialog.h"
#include "ui/dialog/x_login_dialog.h"
#include "ui/dialog/x_password_dialog.h"
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace qav {

using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XUsersEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::service::basics::XUsersService;
using qav::service::customer::XEnterpriseService;
using qav::ui::custom::XModalHook;

namespace {
// Settings that hold the version of the database's layout.
constexpr int SETTING_DB_MAIN_VERSION = 303;
constexpr int SETTING_DB_MINOR_VERSION = 304;
// The program's own setting that marks the enterprise's first base-data import as finished ("1").
// It is stored in the import's transaction, with its last row; no catalogue entry, as no dialog
// offers it.
constexpr int SETTING_BASE_DATA_IMPORTED = 900;

// "创建管理员角色": texts 1199, 142 and 284.
XInfo RoleCreatedMessage()
{
    XInfo message;
    message.Append(1199);
    message.Append(142);
    message.Append(284);
    return message;
}
} // namespace

bool XApplication::VeriUsers()
{
    emit SendProgress(20);
    XInfo start(QStringLiteral("验证用户登录和设置权限"));
    emit SendCommandMsg(start);

    if (isShowLogin) {
        qav::ui::dialog::XLoginDialog login(nullptr);
        if (XModalHook::Exec(&login) != QDialog::Accepted)
            return FailStartup(QStringLiteral("登录已取消"));
        delete users;
        users = login.GetUsersEntity();
        if (!users) {
            SetClientType(1);
        } else if (isFirst) {
            qav::ui::dialog::XPasswordDialog password(nullptr);
            XModalHook::Exec(&password);
        }
    } else {
        SetClientType(1);
    }

    if (clientType == 1) {
        qav::core::XResult<XEnterpriseEntity> all;
        XEnterpriseService::GetService().GetAll(all);
        // A failed read is no empty database: nothing is created over data that may exist.
        if (!all.isResult)
            return FailStartup(QStringLiteral("读取企业失败"), all.info);
        if (all.list.isEmpty()) {
            // The administrator and the first enterprise are stored in one transaction: a start
            // that failed here left neither, and the next start creates both.
            XInfo info;
            if (!CreateFirstAdministrator(info))
                return FailStartup(QStringLiteral("创建管理员失败"), info);
        }
        if (!users)
            users = XUsersService::GetService().Get();
    }
    if (moduleFlags < 1) {
        moduleFlags |= 0x37;
    } else if (!isShowLogin && !isConfigStored) {
        // No login configuration has chosen modules yet (no config.dat): a first local start uses
        // every module and keeps the choice, as the login configuration's choice is kept.
        moduleFlags = 0x37;
        SaveConfigFile();
        isConfigStored = true;
    }
    return SettleEnterprise();
}

bool XApplication::CreateFirstAdministrator(XInfo& info)
{
    XUsersEntity admin(NULL_STRING, QStringLiteral("admin"), qav::core::XMd5::Md5(adminInitialPassword),
                       adminInitialPhone, QStringLiteral("admin"));
    XEnterpriseEntity first(admin.GetId(), XLanguage::Tr(944));
    qav::core::XTransactionGuard guard;
    if (!guard.GetIsActive()) {
        info.Append(QStringLiteral("无法开始数据库事务"));
        return false;
    }
    if (!XUsersService::GetService().Save(&admin, false, info))
        return false;
    if (!XEnterpriseService::GetService().Save(&first, false, info))
        return false;
    admin.SetEnterpriseId(first.GetId());
    if (!XUsersService::GetService().Save(&admin, false, info))
        return false;
    // The only user of a new database administers it: without the role every command is refused.
    if (!SaveAdministratorRole(first.GetId(), admin.GetId(), info))
        return false;
    if (!guard.Commit()) {
        info.Append(QStringLiteral("数据库拒绝提交"));
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    isNewDatabase = true;
    XInfo message = RoleCreatedMessage();
    emit SendCommandMsg(message);
    return true;
}

bool XApplication::SaveAdministratorRole(const QString& enterpriseId, const QString& usersId, XInfo& info)
{
    qav::core::XTransactionGuard guard;
    qav::entity::basics::XRoleEntity role(enterpriseId, XLanguage::Tr(142));
    if (!qav::service::basics::XRoleService::GetService().Save(&role, false, info))
        return false;
    for (const qav::core::XPrivileges& privileges : qAsConst(qav::entity::basics::XPrivilegesEntity::PRIVILEGES_ALL_LIST)) {
        if (privileges.type == 0)
            continue;
        qav::entity::basics::XRolePrivilegesEntity grant(role.GetId(), privileges.type);
        if (!qav::service::basics::XRolePrivilegesService::GetService().Save(&grant, false, info))
            return false;
    }
    qav::entity::basics::XUsersRoleEntity link(usersId, role.GetId());
    if (!qav::service::basics::XUsersRoleService::GetService().Save(&link, false, info))
        return false;
    if (!guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    return true;
}

bool XApplication::SettleEnterprise()
{
    delete enterprise;
    enterprise = nullptr;
    if (!users)
        return FailStartup(QStringLiteral("没有可以登录的用户"));
    if (clientType == 2)
        enterprise = XEnterpriseService::GetService().Get(users->GetEnterpriseId());
    else
        enterprise = XEnterpriseService::GetService().Get();
    if (enterprise)
        return true;

    qav::ui::dialog::XBackOrJoinEnterpriseDialog dialog(nullptr);
    if (XModalHook::Exec(&dialog) != QDialog::Accepted || !dialog.GetIsBack())
        return FailStartup(QStringLiteral("没有选择企业"));
    const QString chosen = dialog.GetSelectedEnterpriseId();
    if (chosen == NULL_STRING) {
        enterprise = XEnterpriseService::GetService().Get(QStringLiteral("create_users_id"), users->GetId());
        if (!enterprise) {
            auto* own = new XEnterpriseEntity(users->GetId(), XLanguage::Tr(944));
            XInfo info;
            if (!XEnterpriseService::GetService().Save(own, false, info)) {
                delete own;
                return FailStartup(QStringLiteral("创建企业失败"), info);
            }
            enterprise = own;
        }
    } else {
        enterprise = XEnterpriseService::GetService().Get(chosen);
    }
    // An id the service cannot find leaves no enterprise to work in: start-up stops.
    if (!enterprise)
        return FailStartup(QStringLiteral("所选的企业没有找到"), XInfo(chosen));
    users->SetEnterpriseId(enterprise->GetId());
    XUsersService::GetService().Update(QStringLiteral("enterprise_id"), enterprise->GetId(), users->GetId(), false);
    return true;
}

bool XApplication::InitData()
{
    emit SendProgress(30);
    XInfo start(QStringLiteral("加载数据"));
    emit SendCommandMsg(start);
    X_LOG_INFO << "检查本地数据库版本";
    auto& config = qav::service::ui::XUiConfigService::GetService();
    config.InitData(enterprise->GetId(), users->GetId());
    // Version rows made during this start describe the database this program has just created.
    if (config.GetEntity(SETTING_DB_MAIN_VERSION)->GetEntityState() == 0)
        config.SetVal(SETTING_DB_MAIN_VERSION, dbMainVersion);
    if (config.GetEntity(SETTING_DB_MINOR_VERSION)->GetEntityState() == 0)
        config.SetVal(SETTING_DB_MINOR_VERSION, dbMinorVersion);
    if (clientType == 1 && !CheckDatabaseVersion())
        return false;

    X_LOG_INFO << "初始化字符命令";
    qav::service::ui::XStrCommandUsersService::GetService().InitData(users->GetId());
    X_LOG_INFO << "查询是否登录服务中心";
    users->SetIsLoginServer(qav::service::network::XLoginNetworkService::GetService()->GetIsLogin(
        users->GetPhone(), users->GetServerKey()));
    X_LOG_INFO << "初始化插件";
    LoadPlugins();
    X_LOG_INFO << "初始化用户权限";
    if (isFirst)
        GrantFirstLoginRole();
    QMap<QString, QVariant> usersLoadMap = qav::core::XBeanTool::InitLoadMap(
        {QStringLiteral("ur"), QStringLiteral("urr"), QStringLiteral("urrrp"), QStringLiteral("urrrppp"),
         QStringLiteral("up"), QStringLiteral("uppp")});
    usersLoadMap.insert(QStringLiteral("enterpriseId"), enterprise->GetId());
    XUsersService::GetService().QueryParam({users}, usersLoadMap);
    emit SendProgress(40);

    if (enterprise->GetUsersId() == users->GetId()) {
        users->RemovePrivileges(0);
        for (qav::core::XPT_TYPE type : {701, 702, 703, 704}) {
            if (!users->GetIsPrivilegesByPrivileges(type))
                users->GetUPList().append(
                    new qav::entity::basics::XUsersPrivilegesEntity(enterprise->GetId(), users->GetId(), type));
        }
    }
    auto& usersLog = qav::service::ui::XUsersLogService::GetService();
    usersLog.SetInit(enterprise->GetId(), users->GetId(), users->GetName(), usersLogLevel);
    usersLog.Info(XLanguage::Tr(10274).arg(users->GetName()));
    if (isTouchScreen)
        qav::ui::custom::XTabWidget::TAB_HEIGHT = 50;
    emit SendProgress(50);

    auto& enterpriseService = XEnterpriseService::GetService();
    connect(&enterpriseService, &qav::core::XObjectService::SendInitProgress, this,
            &XApplication::OnEnterpriseLoadProgress, Qt::UniqueConnection);
    const QString prtin = clientType == 2 ? QStringLiteral("prtin") : QString();
    QMap<QString, QVariant> loadMap = qav::core::XBeanTool::InitLoadMap(
        {QStringLiteral("s"), QStringLiteral("dwb"), QStringLiteral("mt"), QStringLiteral("mtp"), QStringLiteral("mts"),
         QStringLiteral("mtsp"), QStringLiteral("m"), QStringLiteral("mpv"), QStringLiteral("ms"), QStringLiteral("msp"),
         QStringLiteral("meu"), QStringLiteral("mb"), QStringLiteral("cp"), QStringLiteral("prt"), QStringLiteral("prti"),
         prtin, QStringLiteral("sft"), QStringLiteral("cc"), QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("e"),
         QStringLiteral("edw"), QStringLiteral("emp"), QStringLiteral("b"), QStringLiteral("pd"), QStringLiteral("mp"),
         QStringLiteral("pt"), QStringLiteral("pw"), QStringLiteral("initJson"), QString()});
    enterpriseService.QueryParam({enterprise}, loadMap);
    // Only the start-up load moves the start-up progress; later loads of the enterprise (tree and
    // view refreshes) report to their own callers.
    disconnect(&enterpriseService, &qav::core::XObjectService::SendInitProgress, this,
               &XApplication::OnEnterpriseLoadProgress);
    SettleBaseDataImport();
    emit SendProgress(70);
    return true;
}

void XApplication::SettleBaseDataImport()
{
    // The enterprise edition's base data is the cloud service's; its first login decides.
    if (clientType == 2 || isNewDatabase || GetIsBaseDataImported())
        return;
    // No mark: either the first start ended (or its import failed) before the base data was
    // stored, or the database is older than the mark. An enterprise that holds base data has
    // finished its import: it is marked now and never imported into again; one that holds none
    // gets the import at this start.
    const bool holdsBaseData = !enterprise->GetMaterialTypeList().isEmpty() || !enterprise->GetMaterialList().isEmpty()
                               || !enterprise->GetCurrencyParamList().isEmpty()
                               || !enterprise->GetCurrencyCostList().isEmpty()
                               || !enterprise->GetSemiFinishedTypeList().isEmpty()
                               || !enterprise->GetRegionTypeList().isEmpty();
    if (!holdsBaseData) {
        X_LOG_INFO << "企业没有基础数据，首次导入没有完成：本次启动导入";
        isNewDatabase = true;
        return;
    }
    XInfo info;
    if (!StoreBaseDataImported(info))
        X_LOG_INFO << "基础数据导入完成的标记没有保存：" << info.GetInfo();
}

bool XApplication::GetIsBaseDataImported() const
{
    // Read from the database, by enterprise: the mark is never a row of the settings cache, whose
    // unsaved rows are written at the end of a run, also after the import's transaction failed.
    qav::core::XResult<qav::entity::ui::XUiConfigEntity> stored;
    qav::service::ui::XUiConfigService::GetService().GetAll(QStringLiteral("enterprise_id"), QVariant(enterprise->GetId()),
                                                            QStringLiteral("type"), QVariant(SETTING_BASE_DATA_IMPORTED),
                                                            stored);
    for (const qav::entity::ui::XUiConfigEntity* row : qAsConst(stored.list)) {
        if (qav::service::ui::XUiConfigService::ToBool(row->GetValue()))
            return true;
    }
    return false;
}

bool XApplication::StoreBaseDataImported(XInfo& info)
{
    if (!enterprise || !users)
        return true; // no enterprise settled: nothing to mark
    if (GetIsBaseDataImported())
        return true;
    qav::entity::ui::XUiConfigEntity mark;
    mark.SetEnterpriseId(enterprise->GetId());
    mark.SetUsersId(users->GetId());
    mark.SetType(SETTING_BASE_DATA_IMPORTED);
    mark.SetName(QStringLiteral("基础数据首次导入完成"));
    mark.SetValueType(3);
    mark.SetValue(QStringLiteral("1"));
    return qav::service::ui::XUiConfigService::GetService().Save(&mark, false, info);
}

void XApplication::OnEnterpriseLoadProgress(const QString&, const QString&, int step)
{
    emit SendProgress(50 + step * 20 / 100);
}

bool XApplication::CheckDatabaseVersion()
{
    auto& config = qav::service::ui::XUiConfigService::GetService();
    const int main = config.GetIntVal(SETTING_DB_MAIN_VERSION);
    const int minor = config.GetIntVal(SETTING_DB_MINOR_VERSION);
    if (main == dbMainVersion && minor == dbMinorVersion)
        return true;
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18),
                    XLanguage::Tr(10246).arg(main).arg(minor).arg(dbMainVersion).arg(dbMinorVersion));
    QPushButton* quit = box.addButton(XLanguage::Tr(946), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(947), QMessageBox::RejectRole);
    XModalHook::Exec(&box);
    if (box.clickedButton() != quit)
        return true;
    config.SaveAndClearData();
    return FailStartup(QStringLiteral("数据库版本不支持"),
                       XInfo(QStringLiteral("当前为[%1.%2]，需要版本[%3.%4]").arg(main).arg(minor).arg(dbMainVersion).arg(dbMinorVersion)));
}

void XApplication::GrantFirstLoginRole()
{
    // Only the creator of the enterprise becomes its administrator, and only once.
    if (enterprise->GetCreateUsersId() != users->GetId())
        return;
    const QString roleName = XLanguage::Tr(142);
    auto& roles = qav::service::basics::XRoleService::GetService();
    qav::core::XResult<qav::entity::basics::XRoleEntity> existing;
    roles.GetAll(QStringLiteral("enterprise_id"), QVariant(enterprise->GetId()), QStringLiteral("name"),
                 QVariant(roleName), existing);
    if (!existing.isResult || !existing.list.isEmpty())
        return;
    XInfo message = RoleCreatedMessage();
    emit SendCommandMsg(message);
    XInfo info;
    if (!SaveAdministratorRole(enterprise->GetId(), users->GetId(), info)) {
        X_LOG_INFO << "创建管理员角色失败：" << info.GetInfo();
        info.SetType(1);
        emit SendCommandMsg(info);
    }
}

void XApplication::LoadPlugins()
{
    XInfo info;
    const QList<qav::plugin::XPlugin*> loaded = qav::plugin::XPluginLoader::Load(GetPluginFolders(), info);
    for (qav::plugin::XPlugin* plugin : loaded) {
        // The enterprise edition keeps the library loaded and the block used, but runs no plug-in.
        if (clientType != 1)
            continue;
        plugin->SetEnterpriseId(enterprise->GetId());
        plugin->SetUsersId(users->GetId());
        connect(plugin, &qav::plugin::XPlugin::SendIsPrivileges, this, &XApplication::OnIsPrivileges,
                Qt::UniqueConnection);
        connect(plugin, &qav::plugin::XPlugin::SendCommandMsg, this, &XApplication::SystemInfo, Qt::UniqueConnection);
        connect(plugin, &qav::plugin::XPlugin::SendProgress, this, &XApplication::OnProgress, Qt::UniqueConnection);
        plugin->Init();
        pluginList.append(plugin);
        plugin->GetPluginPrivilegesList(qav::entity::basics::XPrivilegesEntity::PRIVILEGES_ALL_LIST);
        plugin->GetPrivilegesAndCommandTypeMap(qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP);
    }
}

} // namespace qav
