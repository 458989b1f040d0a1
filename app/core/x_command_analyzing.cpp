// The command dispatcher of the main window: the frame of Begin and the families its cases share.
#include "core/x_command_analyzing.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/plugin/x_plugin.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/produce/x_optimize_slab_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/option/x_option_dialog.h"
#include "ui/dialog/x_about_dialog.h"
#include "ui/dialog/x_geometric_calculator_dialog.h"
#include "ui/dialog/x_login_server_dialog.h"
#include "ui/dialog/x_sealant_count_dialog.h"
#include "ui/dialog/x_submit_questions_dialog.h"
#include "ui/dialog/x_user_center_dialog.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/x_view_test.h"
#include "ui/view/x_welcome_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace qav::core {

const QString XCommandAnalyzing::NULL_ID = QStringLiteral("Null|*&Null");

namespace {
constexpr int BUFFER_MS = 200;
constexpr int TASK_FLOW_MS = 120000;
} // namespace

XCommandAnalyzing::XCommandAnalyzing(qav::ui::XMainWindow* mainWindow)
    : QObject(nullptr)
    , mainWindow(mainWindow)
    , systemLogService(&qav::service::ui::XSystemLogService::GetService())
    , usersLogService(&qav::service::ui::XUsersLogService::GetService())
    , latelyService(&qav::service::ui::XLatelyService::GetService())
    , uiConfigService(&qav::service::ui::XUiConfigService::GetService())
    , taskFlowService(&qav::service::jxc::XTaskFlowService::GetService())
    , sealantDialog(std::make_unique<qav::ui::dialog::XSealantCountDialog>(nullptr))
    , geometricDialog(std::make_unique<qav::ui::dialog::XGeometricCalculatorDialog>(nullptr))
{
    bufferTimer.setSingleShot(false);
    taskFlowTimer.setSingleShot(false);
    connect(&taskFlowTimer, &QTimer::timeout, this, &XCommandAnalyzing::OnUsersSessionInfoTimer);
    OnUsersSessionInfoTimer();
    taskFlowTimer.start(TASK_FLOW_MS);
    connect(&bufferTimer, &QTimer::timeout, this, &XCommandAnalyzing::OnCommandBufferTimeout);
}

XCommandAnalyzing::~XCommandAnalyzing()
{
    DeleteOptimizeJobs();
    for (QList<qav::core::XBaseEntity*>& list : pendingLists) {
        qDeleteAll(list);
        list.clear();
    }
    qDeleteAll(taskFlowList);
    taskFlowList.clear();
}

void XCommandAnalyzing::OnCommandBufferTimeout()
{
    isBufferFree = true;
}

bool XCommandAnalyzing::GetIsPrivileges(XCommandType type) const
{
    qav::entity::basics::XUsersEntity* users = qav::X_APPLICATION.users;
    return users
        && users->GetIsPrivilegesByCommandType(type, qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP);
}

bool XCommandAnalyzing::GetIsBufferFree() const
{
    // The buffer ends 200 ms after the last command by the clock too: when the event loop was busy
    // (a view that took long to open), the user's next click may come before the timer's timeout.
    return isBufferFree || (bufferClock.isValid() && bufferClock.elapsed() >= BUFFER_MS);
}

bool XCommandAnalyzing::PassBuffer(XCommandOrigin origin)
{
    // Origin 0 (the dispatcher's own re-entry) and calls made from inside a running command always
    // pass; both still close the buffer for the next outside command.
    if (!GetIsBufferFree() && origin != 0 && depth == 0)
        return false;
    isBufferFree = false;
    bufferClock.start();
    bufferTimer.start(BUFFER_MS);
    return true;
}

void XCommandAnalyzing::Begin(XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params,
                              XInfo& info)
{
    // A view the view dock opens again (刷新, or raised after a change) is no new command of the
    // user's: it neither waits for the buffer nor closes it for the user's next command.
    const bool reopen = params.value(qav::ui::dockwidget::XViewDockwidget::REOPEN_PARAM).toBool();
    if (!reopen && !PassBuffer(origin)) {
        info.Append(1379);
        return;
    }
    if (!GetIsPrivileges(type)) {
        info.Append(507);
        return;
    }
    XCommand command{origin, type, params, info};
    ++depth;
    Dispatch(command);
    --depth;
    if (command.isDone)
        emit SendAddJy();
}

void XCommandAnalyzing::Dispatch(XCommand& command)
{
    if (command.type == 0) {
        command.info.Append(10040);
        return;
    }
    if (command.type == 406) // a material command that ends at once, with no message
        return;
    if (BeginProject(command) || BeginSystem(command) || BeginTaskFlow(command) || BeginPrintCommand(command)
        || BeginSeries(command) || BeginWarehouseLocation(command) || BeginProduce(command) || BeginEngineering(command)
        || BeginBatch(command) || BeginOptimize(command) || BeginViewRow(command) || BeginEditorOperation(command))
        return;
    BeginPlugin(command);
}

bool XCommandAnalyzing::BeginViewRow(XCommand& command)
{
    if (viewRows.isEmpty()) {
        // Views opened as one row each: class, how it is built, recent title.
        viewRows.insert(15, XViewRow{&qav::test::XViewTest::staticMetaObject,
                                     [](XCommand&, QWidget* dock, QString&) { return new qav::test::XViewTest(dock); }});
        viewRows.insert(10003, XViewRow{&qav::ui::view::XWelcomeView::staticMetaObject,
                                        [](XCommand&, QWidget* dock, QString&) {
                                            return new qav::ui::view::XWelcomeView(dock);
                                        }});
        AddViewRows();
    }
    auto it = viewRows.constFind(command.type);
    if (it == viewRows.constEnd())
        return false;
    const XViewRow row = it.value();
    const QString id = row.keyOf ? row.keyOf(command) : row.byEntityId ? command.GetId() : row.openKey;
    if ((row.byEntityId || row.keyOf) && id.isEmpty())
        return true;
    // The title is made from what the factory looked up, before the dock can delete the view.
    QString title;
    const QString recentId = row.byEntityId ? id : row.recentId;
    OpenView(
        command, *row.metaObject, id,
        [&](QWidget* dock) {
            QString name;
            qav::ui::view::XBaseView* view = row.create(command, dock, name);
            if (!view)
                return view;
            if (row.takesParentViewClassName && command.params.contains(QStringLiteral("parentViewClassName")))
                view->SetParentViewClassName(command.params.value(QStringLiteral("parentViewClassName")).toString());
            const QString text = row.titleText.isEmpty() && !row.titleIds.isEmpty() ? XLanguage::Tr(row.titleIds)
                                                                                     : row.titleText;
            if (!text.isEmpty())
                title = name.isEmpty() ? text : text + QStringLiteral("[") + name + QStringLiteral("]");
            return view;
        },
        title, recentId);
    return true;
}

bool XCommandAnalyzing::OpenView(XCommand& command, const QMetaObject& metaObject, const QString& checkId,
                                 const std::function<qav::ui::view::XBaseView*(QWidget* dock)>& create,
                                 const QString& recentTitle, const QString& recentId)
{
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    if (views->IsOpenAndActivate(metaObject, command.info, checkId, true))
        return false;
    qav::ui::view::XBaseView* view = create(views);
    if (!view)
        return false;
    // The title is taken now: AddView deletes a view whose start fails.
    const QString title = recentTitle;
    if (!views->AddView(view))
        return false;
    if (!title.isEmpty())
        AppendLately(command, title, recentId);
    return true;
}

void XCommandAnalyzing::AppendLately(XCommand& command, const QString& title, const QString& entityId)
{
    if (command.origin == 5)
        return;
    qav::entity::basics::XUsersEntity* users = qav::X_APPLICATION.users;
    if (!users)
        return;
    latelyService->AppendEntityToItem(users->GetId(), command.type, title, entityId);
}

QString XCommandAnalyzing::EntityTitle(XLanguageContentType titleId, const QString& name)
{
    return XLanguage::Tr(titleId) + QStringLiteral("[") + name + QStringLiteral("]");
}

namespace {
bool TypedWords(const QMap<QString, QVariant>& params, const XLanguageContentType (&missing)[3], int count,
                QStringList& words, XInfo& info)
{
    words.clear();
    for (int i = 0; i < count && i < 3; ++i) {
        const QString word = params.value(QStringLiteral("p%1").arg(i)).toString().trimmed();
        if (word.isEmpty()) {
            info.Append(missing[i]);
            return false;
        }
        words << word;
    }
    return true;
}
} // namespace

bool XCommandAnalyzing::GetRecordWords(XCommand& command, QStringList& words)
{
    static const XLanguageContentType missing[3] = {10071, 10076, 10077};
    return TypedWords(command.params, missing, 3, words, command.info);
}

bool XCommandAnalyzing::GetWords(XCommand& command, int count, QStringList& words)
{
    static const XLanguageContentType missing[3] = {10071, 10072, 10075};
    return TypedWords(command.params, missing, count, words, command.info);
}

bool XCommandAnalyzing::Confirm(XLanguageContentType titleId, XLanguageContentType questionId, const QString& name,
                                bool withName)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(titleId),
                    withName ? XLanguage::Tr(questionId) + QStringLiteral(":") + name : XLanguage::Tr(questionId));
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    const int result = qav::ui::custom::XModalHook::Exec(&box);
    // A scripted answer gives the button number; a real box reports the clicked button.
    if (box.clickedButton())
        return box.clickedButton() == yes;
    return result == 0;
}

bool XCommandAnalyzing::DockShowValue(const XCommand& command)
{
    // The ribbon, a context menu and a shortcut say the new state in "isChecked"; a typed line says
    // it in its first word ("SHT 1" shows, "SHT 0" or a bare "SHT" hides); the recent list and other
    // views carry neither and hide.
    switch (command.origin) {
    case 1:
    case 2:
    case 4: return command.params.value(QStringLiteral("isChecked")).toBool();
    case 3: {
        if (!command.params.contains(QStringLiteral("p0")))
            return false;
        bool ok = false;
        const int value = command.params.value(QStringLiteral("p0")).toString().trimmed().toInt(&ok);
        return ok && value == 1;
    }
    default: return false;
    }
}

bool XCommandAnalyzing::BeginSystem(XCommand& command)
{
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    const bool checked = command.params.value(QStringLiteral("isChecked")).toBool();
    const bool shown = DockShowValue(command);
    const int tabIndex = command.params.value(QStringLiteral("tabIndex"), 0).toInt();
    const QMetaObject& welcome = qav::ui::view::XWelcomeView::staticMetaObject;
    switch (command.type) {
    case 841: mainWindow->ShowCashierView(); break;
    case 10001: mainWindow->RaiseHelpDockwidget(); break;
    case 10005: views->TabCloseAllExceptWelcome(welcome); break;
    case 10006: views->TabCloseAllExceptIndex(welcome, tabIndex); break;
    case 10007: views->TabClose(tabIndex); break;
    case 10008: views->SaveCurrent(); break;
    case 10009: views->SaveAll(); break;
    case 10011: mainWindow->GetCommandDockwidget()->ClearMsg(); break;
    case 10012: mainWindow->ShowHideTreeDockwidget(shown); break;
    case 10013: mainWindow->ShowHidePropertyDockwidget(shown); break;
    case 10014: mainWindow->ShowHideCommandDockwidget(shown); break;
    case 10015: mainWindow->ShowHideViewDockwidget(shown); break;
    case 10016: mainWindow->ShowHideResourceDockwidget(shown); break;
    case 10017: mainWindow->LockDockwidget(checked); break;
    case 10033: mainWindow->GetResourcesDockwidget()->LocalBaseDataInit(); break;
    case 10037: mainWindow->ShowHideHelpDockwidget(shown); break;
    case 10021: LeaveEnterprise(command); break;
    case 607: ShowOptions(command); break;
    case 10018: ShowCalculator(sealantDialog.get(), command, 683); break;
    case 10019: ShowCalculator(geometricDialog.get(), command, 429); break;
    case 10002: ShowAbout(); break;
    case 10004: ShowSubmitQuestions(command); break;
    case 10022: ShowUserCenter(command); break;
    case 10034:
    case 10035: NewOptimizeJob(command); break;
    case 10023: {
        qav::ui::dialog::XLoginServerDialog dialog(nullptr);
        qav::ui::custom::XModalHook::Exec(&dialog);
        if (dialog.GetIsRestart())
            mainWindow->Restart();
        break;
    }
    case 10024:
        // The next start asks for a login again, also when the user had chosen to skip it.
        if (Confirm(18, 10113, QString(), false)) {
            qav::X_APPLICATION.isShowLogin = true;
            qav::X_APPLICATION.isOfflineLogin = false;
            mainWindow->Restart();
        }
        break;
    default: return false;
    }
    return true;
}

void XCommandAnalyzing::NewOptimizeJob(XCommand& command)
{
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    if (command.type == 10034) {
        qav::entity::produce::XOptimizeEntity job(enterpriseId, NULL_ID, XLanguage::Tr(2), 6000, 4, 200, true, true);
        if (!qav::service::produce::XOptimizeService::GetService().Save(&job, false, command.info))
            return;
    } else {
        qav::entity::produce::XOptimizeSlabEntity job(enterpriseId, XLanguage::Tr(2), 2200, 1800, 0, true, true);
        if (!qav::service::produce::XOptimizeSlabService::GetService().Save(&job, false, command.info))
            return;
    }
    // The list opens (or comes forward) with the new job: a command from inside this one, which
    // the buffer lets pass.
    Begin(command.origin, command.type == 10034 ? 10020 : 10029, command.params, command.info);
}

void XCommandAnalyzing::ShowOptions(XCommand& command)
{
    qav::ui::dialog::XOptionDialog dialog(nullptr);
    connect(&dialog, &qav::ui::dialog::XOptionDialog::SendRestart, mainWindow, &qav::ui::XMainWindow::Restart);
    connect(&dialog, &qav::ui::dialog::XOptionDialog::SendCommandInfo, mainWindow->GetCommandDockwidget(),
            &qav::ui::dockwidget::XCommandDockwidget::PrintCommandMsg);
    qav::ui::custom::XModalHook::Exec(&dialog);
    // The enterprise object stays (open views point into its lists): its columns are renewed.
    if (dialog.GetIsRefreshEnterprise() && qav::X_APPLICATION.enterprise)
        RefreshEnterprise(qav::X_APPLICATION.enterprise, command.info);
}

void XCommandAnalyzing::ShowAbout()
{
    qav::ui::dialog::XAboutDialog dialog(nullptr);
    qav::ui::custom::XModalHook::Exec(&dialog);
}

void XCommandAnalyzing::ShowSubmitQuestions(XCommand& command)
{
    const QString enterpriseName = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetName() : QString();
    const QString usersName = qav::X_APPLICATION.users ? qav::X_APPLICATION.users->GetName() : QString();
    qav::ui::dialog::XSubmitQuestionsDialog dialog(enterpriseName, usersName, nullptr);
    qav::ui::custom::XModalHook::Exec(&dialog);
    // The service's answer (or why it could not be asked) shows like any command result.
    command.info = dialog.GetInfo();
}

void XCommandAnalyzing::ShowUserCenter(XCommand& command)
{
    qav::ui::dialog::XUserCenterDialog dialog(nullptr);
    qav::ui::custom::XModalHook::Exec(&dialog);
    AppendLately(command, XLanguage::Tr(522), NULL_ID);
    if (dialog.GetIsRestart())
        mainWindow->Restart();
}

void XCommandAnalyzing::ShowCalculator(QWidget* dialog, XCommand& command, XLanguageContentType titleId)
{
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    AppendLately(command, XLanguage::Tr(titleId), NULL_ID);
}

void XCommandAnalyzing::LeaveEnterprise(XCommand& command)
{
    qav::entity::basics::XUsersEntity* users = qav::X_APPLICATION.users;
    if (!users || !Confirm(18, 10250, QString(), false))
        return;
    // The program starts again only once the user's row no longer names the enterprise.
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, users->GetId(), true));
    XInfo update;
    if (!qav::service::basics::XUsersService::GetService().Update({QStringLiteral("enterprise_id")}, {NULL_ID}, query,
                                                                 false, update)) {
        command.info.Append(update);
        command.info.SetError();
        return;
    }
    mainWindow->Restart();
}

bool XCommandAnalyzing::RefreshEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise, XInfo& info)
{
    if (!enterprise)
        return false;
    // Open views point into the enterprise's lists: the object stays, only its columns are renewed.
    XInfo read;
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, enterprise->GetId(), true));
    std::unique_ptr<qav::entity::customer::XEnterpriseEntity> fresh(
        qav::service::customer::XEnterpriseService::GetService().Get(query, read));
    if (!fresh) {
        info.Append(read);
        if (read.GetIsEmpty())
            info.Append(10064);
        info.SetError();
        return false;
    }
    for (const QString& column : qav::core::XBeanTool::GetMappingPropertiesVector(fresh->metaObject()))
        enterprise->setProperty(column.toLatin1().constData(), fresh->property(column.toLatin1().constData()));
    return true;
}

void XCommandAnalyzing::LogInfo(const QString& text)
{
    X_LOG_INFO << text;
    qav::service::ui::XSystemLogService::GetService().Info(text);
}

void XCommandAnalyzing::BeginPlugin(XCommand& command)
{
    qav::plugin::XPlugin* plugin = qav::plugin::XPlugin::GetPluginByCommandType(
        qav::X_APPLICATION.pluginList, qav::X_APPLICATION.commandTypeBlockSize, command.type);
    if (!plugin) {
        LogInfo(QStringLiteral("x_command_analyzing::Begin，未解析的命令类型：") + QString::number(command.type));
        return;
    }
    qav::ui::view::XBaseView* view = plugin->Begin(command.type, command.params, command.info);
    if (!command.info.GetIsFunResult() || !view)
        return;
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    const QString id = view->GetEntityId() == NULL_ID ? QString() : view->GetEntityId();
    if (views->IsOpenAndActivate(*view->metaObject(), command.info, id, true))
        views->TabClose(views->GetCurrentIndex());
    views->AddView(view);
}

} // namespace qav::core
