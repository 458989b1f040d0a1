// The resources dock's exchange of a cloud resource and its import of a new enterprise's base data.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/service/doorwindow/x_window_type_script_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/material/x_material_brand_service.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/service/produce/x_currency_cost_service.h"
#include "api_cpp/service/produce/x_currency_param_service.h"
#include "api_cpp/service/produce/x_semi_finished_type_service.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "core/x_network.h"
#include "resources/x_local_base_data.h"
#include "service/network/x_resources_network_service.h"
#include "ui/dialog/x_select_series_dialog.h"
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "x_application.h"
#include <QJsonDocument>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <functional>

namespace qav::ui::dockwidget {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::service::network::XResourcesNetworkService;

namespace {
// Both titles go to Progress, never into a message. A task is reported under the same title from
// its first step to step 100, so the two kinds of work stay apart in the progress display.
const QString EXCHANGE_TITLE = QStringLiteral("下载资源");
const QString BASE_DATA_TITLE = QStringLiteral("本地基础数据初始化");

// Gives an empty string while no enterprise is loaded, so callers need no null check of their own
// before they hand the id to the save services.
QString EnterpriseId()
{
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
}

// The flag the cloud service expects as text: "false" for clientType 2, "true" for any other
// value. The exchange methods pass the same two words as literals, because each of them has
// already branched on clientType.
QString LocalClientText()
{
    return qav::X_APPLICATION.clientType == 2 ? QStringLiteral("false") : QStringLiteral("true");
}

// The user's word for a list of a reply; the key itself for lists without one.
QString ListTitle(const QString& key)
{
    // Built once, on the first call. Keys without an entry, such as "mtspList" or
    // "windowTypeObject", come back unchanged through the default of value(), so a report line or
    // an error always has some name to show.
    static const QMap<QString, QString> titles{
        {QStringLiteral("materialTypeList"), QStringLiteral("物品类型")},
        {QStringLiteral("materialParamList"), QStringLiteral("物品参数")},
        {QStringLiteral("materialList"), QStringLiteral("物品")},
        {QStringLiteral("materialParamValueList"), QStringLiteral("物品参数值")},
        {QStringLiteral("sectionPolylineList"), QStringLiteral("截面轮廓")},
        {QStringLiteral("currencyParamList"), QStringLiteral("通用参数")},
        {QStringLiteral("currencyCostList"), QStringLiteral("通用费用")},
        {QStringLiteral("semiFinishedTypeList"), QStringLiteral("半成品类型")},
        {QStringLiteral("polylineRegionTypeList"), QStringLiteral("区域类型")}};
    return titles.value(key, key);
}

// One import of a reply: its name for the outcome report and the save that writes it into `info`.
struct XImportStep
{
    // Also the key that ListTitle looks up, so it should be spelled like the list in the reply.
    QString name;
    // The callers' lambdas capture their locals by reference (enterpriseId, array, data). A step
    // must therefore run before the method that built it returns; RunImport calls them all
    // synchronously and keeps none.
    std::function<bool(XInfo&)> save;
};

// Runs the steps in order inside one transaction: the first refused step rolls back every row the
// earlier steps wrote, and its reason stays in `info`. `report` gets one line per step on success.
// `seal`, when given, is stored after the last step in the same transaction (it is in no report).
bool RunImport(const QList<XImportStep>& steps, XInfo& info, QStringList* report = nullptr,
               const std::function<bool(XInfo&)>& seal = nullptr)
{
    // Opened before the first step, so that every row the steps write belongs to one transaction
    // and can be undone together.
    qav::core::XTransactionGuard guard;
    QStringList lines;
    for (const XImportStep& step : steps) {
        // A fresh info for each step keeps its addedCount, existingCount and error text apart from
        // those of the steps before it.
        XInfo stepInfo;
        if (!step.save(stepInfo)) {
            // Rolled back before the reason is built, and the remaining steps are not run. If the
            // third of five steps refuses, the rows of the first two are withdrawn and steps four
            // and five never start.
            guard.Rollback();
            info.SetError();
            // A step that refuses without a text is reported by its title, so the user still
            // learns which list failed. The text is appended, so callers hand in an info that is
            // new or has been cleared.
            info.Append(stepInfo.GetInfo().isEmpty() ? ListTitle(step.name) : stepInfo.GetInfo());
            X_LOG_INFO << QStringLiteral("资源导入失败，已撤销：") + ListTitle(step.name) + QLatin1Char(' ') + stepInfo.GetInfo();
            return false;
        }
        // With addedCount 12 and existingCount 3 for "materialTypeList" the line reads
        // "物品类型：新增12条，已存在3条". The counts are those the save left as parameters in stepInfo.
        lines << QStringLiteral("%1：新增%2条，已存在%3条")
                     .arg(ListTitle(step.name))
                     .arg(stepInfo.GetParam(QStringLiteral("addedCount")).toInt())
                     .arg(stepInfo.GetParam(QStringLiteral("existingCount")).toInt());
    }
    // Runs before the commit on purpose: the mark and the imported rows are stored together or not
    // at all. A refused seal undoes all the steps, just as a refused step does.
    if (seal) {
        XInfo sealInfo;
        if (!seal(sealInfo)) {
            guard.Rollback();
            info.SetError();
            info.Append(sealInfo.GetInfo());
            X_LOG_INFO << QStringLiteral("资源导入失败，已撤销：") + sealInfo.GetInfo();
            return false;
        }
    }
    // Commits only while the guard reports itself active; otherwise the success of the steps alone
    // decides the result. A failed commit returns false, so the caller treats it like a refused
    // step.
    if (guard.GetIsActive() && !guard.Commit()) {
        info.Append(QStringLiteral("导入事务提交失败"));
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    // Filled only after the commit, so a failed import leaves the caller's list untouched and no
    // counts are shown for rows that were undone.
    if (report)
        *report = lines;
    return true;
}

// A refused exchange as the user learns it: the coins can be recovered, and why nothing was saved.
void TellRefused(XInfo& info)
{
    // Copied first, because Clear drops the text. The result is message 10126, then the reason
    // after a wrap; without a reason only the message is left.
    const QString why = info.GetInfo();
    info.Clear();
    info.Append(10126);
    if (!why.isEmpty()) {
        info.AppendWrap();
        info.Append(why);
    }
    info.SetError();
}

// Asks whether the user spends the coins; true only for the first button.
bool AskCoins(QWidget* parent, bool isXcb, int price)
{
    // The price is put into the text: isXcb with a price of 30 asks message 10127 with 30 in it,
    // otherwise message 10128 is used.
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(isXcb ? 10127 : 10128).arg(price),
                    QMessageBox::NoButton, parent);
    QPushButton* ok = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    qav::ui::custom::XModalHook::Exec(&box);
    // Compares with the accepting button rather than with the rejecting one, so closing the box in
    // any other way also counts as a refusal and spends nothing.
    return box.clickedButton() == ok;
}
} // namespace

QJsonObject DecodeResourcesData(const QJsonObject& reply)
{
    // Each stage tolerates bad input: a missing key gives an empty string, which decodes to no
    // bytes, which parse to a null document, whose object() is empty. Nothing is thrown or
    // reported, and lists read from the result are then empty arrays.
    const QByteArray bytes = QByteArray::fromBase64(reply.value(QStringLiteral("base64JsonObject")).toString().toLocal8Bit());
    return QJsonDocument::fromJson(bytes).object();
}

void XResourcesDockwidget::Progress(const QString& taskId, const QString& title, int step)
{
    // The callers use steps 10, 50 and 100. Once a task id has been announced, every way out of
    // the method has to send 100, or the task would stay unfinished in the display.
    emit SendProgress(taskId, title, step);
}

// Runs the checks common to all kinds, then hands over by `type`: 0 is a window type, 1 a material
// catalogue, 2 a script. The methods called rely on the login check made here.
void XResourcesDockwidget::ExchangeResources(const QString& listingId, const QString& resourcesId, int type, bool isXcb,
                                             int price)
{
    // Covers a missing user as well as one not logged in to the server. CheckExchangePrivilege
    // uses the user pointer without testing it and depends on this early return.
    auto* users = qav::X_APPLICATION.users;
    if (!users || !users->GetIsLoginServer()) {
        XInfo info(10129, 2);
        emit SendCommandMsg(info);
        return;
    }
    // Client type 2 is not asked here; for the others a refusal ends the exchange before a task id
    // exists, so no progress has to be closed.
    if (qav::X_APPLICATION.clientType != 2 && !AskCoins(this, isXcb, price))
        return;
    // One id for the whole exchange ties its progress steps together and keeps them apart from
    // other running tasks.
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    switch (type) {
    case 0: ExchangeWindowType(listingId, resourcesId, isXcb, taskId); break;
    case 1: ExchangeMaterial(listingId, resourcesId, isXcb, taskId); break;
    case 2: ExchangeScript(listingId, resourcesId, isXcb, taskId); break;
    default: break;
    }
}

// Needs a logged-in user, which ExchangeResources has ensured. The callers test it before
// AnnounceExchange, so a refusal leaves no progress entry open.
bool XResourcesDockwidget::CheckExchangePrivilege(qav::core::XPT_TYPE privilege)
{
    if (qav::X_APPLICATION.users->GetIsPrivilegesByPrivileges(privilege))
        return true;
    XInfo info(507);
    emit SendCommandMsg(info);
    return false;
}

void XResourcesDockwidget::AnnounceExchange(const QString& taskId)
{
    Progress(taskId, EXCHANGE_TITLE, 10);
    XInfo info(674);
    emit SendCommandMsg(info);
}

// Client type 2 only asks the service to carry out the exchange and shows its answer. Otherwise
// the reply is downloaded, decoded and imported in one transaction, the outcome is reported to the
// service, and then the user is told.
void XResourcesDockwidget::ExchangeWindowType(const QString& listingId, const QString& resourcesId, bool isXcb,
                                              const QString& taskId)
{
    if (!CheckExchangePrivilege(305))
        return;
    // Asked before anything is announced or requested: cancelling the dialog returns without
    // progress and without a call to the service. The chosen series goes both into the request and
    // into the local save.
    qav::ui::dialog::XSelectSeriesDialog series(XLanguage::Tr(10125), QString(), nullptr);
    if (qav::ui::custom::XModalHook::Exec(&series) != QDialog::Accepted)
        return;
    const QString seriesId = series.GetSeriesId();
    AnnounceExchange(taskId);
    XInfo info;
    auto* network = XResourcesNetworkService::GetService();
    QJsonObject reply;
    if (qav::X_APPLICATION.clientType == 2) {
        network->DownloadResources(listingId, isXcb, QStringLiteral("false"), seriesId, info, reply);
        Progress(taskId, EXCHANGE_TITLE, 100);
        emit SendCommandMsg(info);
        return;
    }
    {
        // Looked up before the download, so a window type that is already stored is not requested
        // again; the user gets message 10123 with its stored name. The inner block ends the life
        // of the query result before the network call.
        qav::core::XResult<qav::entity::doorwindow::XWindowTypeEntity> stored;
        qav::service::doorwindow::XWindowTypeService::GetService().Get(QStringLiteral("id"), QVariant(resourcesId), stored);
        if (stored.isResult && !stored.list.isEmpty()) {
            info.Append(10123);
            info.Append(QStringLiteral("->") + stored.list.first()->GetName());
            emit SendCommandMsg(info);
            Progress(taskId, EXCHANGE_TITLE, 100);
            return;
        }
    }
    // Here `info` holds what the network call wrote. Nothing was received, so there is no save
    // state to report, and the method only closes the progress and shows the message.
    if (!network->DownloadResources(listingId, isXcb, QStringLiteral("true"), seriesId, info, reply)) {
        Progress(taskId, EXCHANGE_TITLE, 100);
        emit SendCommandMsg(info);
        return;
    }
    info.Append(10057);
    emit SendCommandMsg(info);
    // The same info is used again for the import. Without clearing it, message 10057 would be
    // mixed into the reason that goes to the service and the user.
    info.Clear();
    Progress(taskId, EXCHANGE_TITLE, 50);
    const QJsonObject data = DecodeResourcesData(reply);
    const QString enterpriseId = EnterpriseId();
    // A key missing from the reply yields an empty array, so a step can be listed whether or not
    // the reply carries its list.
    auto array = [&data](const char* key) { return data.value(QLatin1String(key)).toArray(); };
    // The list order is the order of writing. The window type comes last, when the types,
    // parameters and semi-finished types sent with it are already in the transaction.
    const bool saved = RunImport(
        {{QStringLiteral("materialTypeList"),
          [&](XInfo& i) { return qav::service::material::XMaterialTypeService::GetService().SaveByJsonArray(enterpriseId, array("materialTypeList"), i); }},
         {QStringLiteral("materialParamList"),
          [&](XInfo& i) { return qav::service::material::XMaterialParamService::GetService().SaveByJsonArray(array("materialParamList"), i); }},
         {QStringLiteral("currencyParamList"),
          [&](XInfo& i) { return qav::service::produce::XCurrencyParamService::GetService().SaveByJsonArray(enterpriseId, array("currencyParamList"), i); }},
         {QStringLiteral("semiFinishedTypeList"),
          [&](XInfo& i) { return qav::service::produce::XSemiFinishedTypeService::GetService().SaveByJsonArray(enterpriseId, array("semiFinishedTypeList"), i); }},
         {QStringLiteral("windowTypeObject"),
          [&](XInfo& i) {
              return qav::service::doorwindow::XWindowTypeService::GetService().SaveByJsonObject(
                  enterpriseId, seriesId, data.value(QStringLiteral("windowTypeObject")).toObject(), i);
          }}},
        info);
    // Must follow RunImport, whose result includes the commit, and precede TellRefused, which
    // rewrites info for the user. The service thus gets the bare reason, or an empty text on
    // success.
    ReportSaveState(reply, saved, info.GetInfo());
    if (!saved) {
        TellRefused(info);
    } else {
        info.Append(130);
    }
    Progress(taskId, EXCHANGE_TITLE, 100);
    emit SendCommandMsg(info);
}

// Unlike the other two kinds, a catalogue that is already stored does not stop the exchange: its
// lists are imported again and only the brand is left out. The method has a single end, where the
// lists are reloaded and the progress is closed.
void XResourcesDockwidget::ExchangeMaterial(const QString& listingId, const QString& resourcesId, bool isXcb,
                                            const QString& taskId)
{
    if (!CheckExchangePrivilege(402))
        return;
    AnnounceExchange(taskId);
    XInfo info;
    auto* network = XResourcesNetworkService::GetService();
    QJsonObject reply;
    bool done = false;
    if (qav::X_APPLICATION.clientType == 2) {
        done = network->DownloadResources(listingId, isXcb, QStringLiteral("false"), qav::core::NULL_STRING, info, reply);
    } else {
        // Found out before the download and kept as a plain flag, since the query result ends with
        // its block while the decision is needed later, when the steps are put together.
        bool brandStored = false;
        {
            qav::core::XResult<qav::entity::material::XMaterialBrandEntity> stored;
            qav::service::material::XMaterialBrandService::GetService().Get(QStringLiteral("id"), QVariant(resourcesId), stored);
            brandStored = stored.isResult && !stored.list.isEmpty();
        }
        if (network->DownloadResources(listingId, isXcb, QStringLiteral("true"), qav::core::NULL_STRING, info, reply)) {
            info.Append(10057);
            emit SendCommandMsg(info);
            info.Clear();
            Progress(taskId, EXCHANGE_TITLE, 50);
            const QJsonObject data = DecodeResourcesData(reply);
            const QString enterpriseId = EnterpriseId();
            auto array = [&data](const char* key) { return data.value(QLatin1String(key)).toArray(); };
            using namespace qav::service::material;
            // Held in a variable, not passed directly, because the brand step may still be added
            // in front. The lambdas refer to locals of this block, so RunImport has to be called
            // inside it.
            QList<XImportStep> steps{
                {QStringLiteral("materialTypeList"),
                 [&](XInfo& i) { return XMaterialTypeService::GetService().SaveByJsonArray(enterpriseId, array("materialTypeList"), i); }},
                {QStringLiteral("materialParamList"),
                 [&](XInfo& i) { return XMaterialParamService::GetService().SaveByJsonArray(array("materialParamList"), i); }},
                {QStringLiteral("mtspList"),
                 [&](XInfo& i) {
                     // The polylines and their points are two lists of the reply but one save, so
                     // they succeed or fail as one step. The "mspList" step below works the same
                     // way with "msppList".
                     return XSectionPolylineService::GetService().SaveByJsonArray(enterpriseId, array("mtspList"), array("mtsppList"), i);
                 }},
                {QStringLiteral("materialList"),
                 [&](XInfo& i) { return XMaterialService::GetService().SaveByJsonArray(enterpriseId, array("materialList"), i); }},
                {QStringLiteral("materialParamValueList"),
                 [&](XInfo& i) { return XMaterialParamValueService::GetService().SaveByJsonArray(array("materialParamValueList"), i); }},
                {QStringLiteral("mspList"), [&](XInfo& i) {
                     return XSectionPolylineService::GetService().SaveByJsonArray(enterpriseId, array("mspList"), array("msppList"), i);
                 }}};
            // The brand is written only when it is missing; a stored one stays as it is.
            if (!brandStored)
                steps.prepend(XImportStep{QStringLiteral("materialBrand"), [&](XInfo& i) {
                                              // Prepended, so it runs before the lists: six steps
                                              // become seven, with the brand at index 0. If a
                                              // later list is refused, the new brand is rolled
                                              // back with it.
                                              return XMaterialBrandService::GetService().SaveByJsonObject(
                                                  enterpriseId, data.value(QStringLiteral("materialBrand")).toObject(), i);
                                          }});
            done = RunImport(steps, info);
            ReportSaveState(reply, done, info.GetInfo());
            if (!done)
                TellRefused(info);
        }
    }
    // Reached after success, refusal and failed download alike, and for client type 2 too, so the
    // enterprise's lists are read again in each case.
    ReloadEnterprise({QStringLiteral("mt"), QStringLiteral("mtp"), QStringLiteral("mts"), QStringLiteral("mtsp"),
                      QStringLiteral("m"), QStringLiteral("mpv"), QStringLiteral("ms"), QStringLiteral("msp"),
                      QStringLiteral("meu"), QStringLiteral("mb")});
    // `done` means the import was committed or, for client type 2, that the service call
    // succeeded. In the other cases info already holds the failure text.
    if (done)
        info.Append(130);
    emit SendCommandMsg(info);
    info.Clear();
    Progress(taskId, EXCHANGE_TITLE, 100);
}

// Follows the same path as ExchangeWindowType under the same privilege number, but needs no
// series, so NULL_STRING is sent in its place.
void XResourcesDockwidget::ExchangeScript(const QString& listingId, const QString& resourcesId, bool isXcb,
                                          const QString& taskId)
{
    if (!CheckExchangePrivilege(305))
        return;
    AnnounceExchange(taskId);
    XInfo info;
    auto* network = XResourcesNetworkService::GetService();
    QJsonObject reply;
    if (qav::X_APPLICATION.clientType == 2) {
        network->DownloadResources(listingId, isXcb, QStringLiteral("false"), qav::core::NULL_STRING, info, reply);
        Progress(taskId, EXCHANGE_TITLE, 100);
        emit SendCommandMsg(info);
        return;
    }
    {
        // As with window types, a script found under this id ends the exchange before the service
        // is asked for it.
        qav::core::XResult<qav::entity::doorwindow::XWindowTypeScriptEntity> stored;
        qav::service::doorwindow::XWindowTypeScriptService::GetService().Get(QStringLiteral("id"), QVariant(resourcesId), stored);
        if (stored.isResult && !stored.list.isEmpty()) {
            info.Append(10123);
            info.Append(QStringLiteral("->") + stored.list.first()->GetName());
            emit SendCommandMsg(info);
            Progress(taskId, EXCHANGE_TITLE, 100);
            return;
        }
    }
    if (!network->DownloadResources(listingId, isXcb, QStringLiteral("true"), qav::core::NULL_STRING, info, reply)) {
        Progress(taskId, EXCHANGE_TITLE, 100);
        emit SendCommandMsg(info);
        return;
    }
    info.Append(10057);
    emit SendCommandMsg(info);
    info.Clear();
    Progress(taskId, EXCHANGE_TITLE, 50);
    const QJsonObject data = DecodeResourcesData(reply);
    const QString enterpriseId = EnterpriseId();
    // Even a single step goes through RunImport, which gives it the transaction, the rollback and
    // the error text that the report and TellRefused rely on.
    const bool saved = RunImport({{QStringLiteral("windowTypeScript"), [&](XInfo& i) {
                                       return qav::service::doorwindow::XWindowTypeScriptService::GetService().SaveByJsonObject(
                                           enterpriseId, data.value(QStringLiteral("windowTypeScript")).toObject(), i);
                                   }}},
                                 info);
    ReportSaveState(reply, saved, info.GetInfo());
    if (!saved) {
        TellRefused(info);
    } else {
        info.Append(130);
    }
    Progress(taskId, EXCHANGE_TITLE, 100);
    emit SendCommandMsg(info);
}

void XResourcesDockwidget::ReportSaveState(const QJsonObject& reply, bool saved, const QString& msg)
{
    // Both are filled in by the call. The signal goes out only when the call succeeds; otherwise
    // the starting values false and 0 would be passed on as if they were a balance. The exchangeId
    // lies in the reply itself, not in its Base64 part.
    bool isXcb = false;
    int count = 0;
    if (XResourcesNetworkService::GetService()->ResourcesSaveState(reply.value(QStringLiteral("exchangeId")).toString(),
                                                                   saved, msg, isXcb, count))
        emit RefreshXcbAndLtb(isXcb, count);
}

void XResourcesDockwidget::ReloadEnterprise(const QList<QString>& keys)
{
    // Without an enterprise there is nothing to load the lists into, so callers may call this
    // unconditionally.
    if (!qav::X_APPLICATION.enterprise)
        return;
    qav::service::customer::XEnterpriseService::GetService().QueryParam({qav::X_APPLICATION.enterprise},
                                                                        qav::core::XBeanTool::InitLoadMap(keys));
}

// Gets the data from one of two sources, imports it here unless the client type is 2, and then
// refreshes the cached lists and closes the progress whatever the outcome. For client type 2 the
// result is simply whether the service call succeeded.
bool XResourcesDockwidget::LocalBaseDataInit()
{
    XInfo info(10057, 2);
    emit SendCommandMsg(info);
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    Progress(taskId, BASE_DATA_TITLE, 50);
    info.Clear();
    QJsonObject data;
    bool done = false;
    // Both conditions are needed: client type 2 goes to the service even when ROOT_URL is empty,
    // and other clients do so as soon as a URL is set.
    if (qav::X_APPLICATION.clientType != 2 && qav::core::ROOT_URL.isEmpty()) {
        // The personal edition without a cloud service takes the base data shipped with the program.
        done = qav::XLocalBaseData::Read(data, info);
    } else {
        QJsonObject reply;
        done = XResourcesNetworkService::GetService()->LocalBaseDataInit(LocalClientText(), reply, info);
        data = DecodeResourcesData(reply);
    }
    if (!done) {
        // The service fails silently while the link is down: the user is told why nothing came.
        if (info.GetInfo().isEmpty())
            info.Append(648);
        emit SendCommandMsg(info);
    } else if (qav::X_APPLICATION.clientType != 2) {
        const QString enterpriseId = EnterpriseId();
        auto array = [&data](const char* key) { return data.value(QLatin1String(key)).toArray(); };
        using namespace qav::service::material;
        using namespace qav::service::produce;
        QStringList report;
        XInfo saved;
        // Nine steps and the seal share one transaction, so a refused list leaves the first import
        // unmarked and it can be tried again. `done` now changes its meaning from "data received"
        // to "data stored", and this is what the method returns.
        done = RunImport(
            {{QStringLiteral("materialTypeList"),
              [&](XInfo& i) { return XMaterialTypeService::GetService().SaveByJsonArray(enterpriseId, array("materialTypeList"), i); }},
             {QStringLiteral("materialParamList"),
              [&](XInfo& i) { return XMaterialParamService::GetService().SaveByJsonArray(array("materialParamList"), i); }},
             // The starter materials with their prices, standing in for a downloaded catalogue.
             {QStringLiteral("materialList"),
              [&](XInfo& i) { return XMaterialService::GetService().SaveByJsonArray(enterpriseId, array("materialList"), i); }},
             {QStringLiteral("materialParamValueList"),
              [&](XInfo& i) { return XMaterialParamValueService::GetService().SaveByJsonArray(array("materialParamValueList"), i); }},
             {QStringLiteral("sectionPolylineList"),
              [&](XInfo& i) {
                  // The points travel with their polylines in one call, so neither list is stored
                  // without the other.
                  return XSectionPolylineService::GetService().SaveByJsonArray(enterpriseId, array("sectionPolylineList"),
                                                                               array("sectionPolylinePointList"), i);
              }},
             {QStringLiteral("currencyParamList"),
              [&](XInfo& i) { return XCurrencyParamService::GetService().SaveByJsonArray(enterpriseId, array("currencyParamList"), i); }},
             {QStringLiteral("currencyCostList"),
              [&](XInfo& i) { return XCurrencyCostService::GetService().SaveByJsonArray(enterpriseId, array("currencyCostList"), i); }},
             {QStringLiteral("semiFinishedTypeList"),
              [&](XInfo& i) { return XSemiFinishedTypeService::GetService().SaveByJsonArray(enterpriseId, array("semiFinishedTypeList"), i); }},
             {QStringLiteral("polylineRegionTypeList"),
              [&](XInfo& i) {
                  // The images come as an object beside the list and are handed over together with
                  // the region types they belong to.
                  return qav::service::doorwindow::XPolylineRegionTypeService::GetService().SaveByJsonArray(
                      enterpriseId, array("polylineRegionTypeList"), data.value(QStringLiteral("polylineRegionTypeImageMap")).toObject(), i);
              }}},
            saved, &report,
            // With the last row: the first import has finished, no start imports it again.
            [](XInfo& i) { return qav::X_APPLICATION.StoreBaseDataImported(i); });
        if (done) {
            // One message for all lists, for example "物品类型：新增2条，已存在0条；物品参数：新增5条，已存在1条".
            XInfo outcome(report.join(QStringLiteral("；")));
            emit SendCommandMsg(outcome);
        } else {
            // Shown as RunImport left it, without TellRefused, because no coins are involved here.
            emit SendCommandMsg(saved);
        }
    }
    // The cached lists are read again whatever happened, so they show what the database holds.
    if (auto* enterprise = qav::X_APPLICATION.enterprise) {
        // Emptied before ReloadEnterprise reads them again, so no entries from before the import
        // or from a rolled-back one remain. The check is needed because the enterprise may be
        // null.
        enterprise->SetMaterialTypeList({});
        enterprise->SetCurrencyParamList({});
        enterprise->SetCurrencyCostList({});
        enterprise->SetSemiFinishedTypeList({});
        enterprise->SetRegionTypeList({});
    }
    // (the materials too: the base data brings starter materials)
    ReloadEnterprise({QStringLiteral("mt"), QStringLiteral("mtp"), QStringLiteral("mts"), QStringLiteral("mtsp"),
                      QStringLiteral("cp"), QStringLiteral("prt"), QStringLiteral("prti"),
                      qav::X_APPLICATION.clientType == 2 ? QStringLiteral("prtin") : QString(), QStringLiteral("sft"),
                      QStringLiteral("cc"), QStringLiteral("m"), QStringLiteral("mpv"), QStringLiteral("ms"),
                      QStringLiteral("msp"), QStringLiteral("meu"), QStringLiteral("mb")});
    // Drops any earlier text, so that the closing message holds only 1288 and 130. After a failure
    // nothing more is sent, as the reason has already been shown above.
    info.Clear();
    if (done) {
        info.Append(1288);
        info.Append(130);
        emit SendCommandMsg(info);
    }
    Progress(taskId, BASE_DATA_TITLE, 100);
    return done;
}

} // namespace qav::ui::dockwidget
