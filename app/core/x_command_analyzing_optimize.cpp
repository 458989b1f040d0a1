// The dispatcher's bar optimisation jobs: a job's or a batch's bars become optimisation records
// through the plan's bar cutting, each cut on a worker thread; the plan is then stored whole, its
// lines of every kind with the records of its bar lines.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_builder.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_progress_scope.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "api_h/tool/x_bean_tool.h"
#include "core/x_command_analyzing.h"
#include "thread/optimize/x_optimize_runnable.h"
#include "tool/optimize/x_plan_bar_cutting.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/statusbar/x_main_statusbar.h"
#include "ui/view/material/x_material_plan_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <QThread>
#include <algorithm>
#include <memory>

namespace qav::core {

namespace {
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanBuilder;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::core::optimize::XPlanBarCutting;

// These titles label the progress scopes of the runs below, except the last: it is logged when
// materials exist but MakeJobs returns no record. The run then goes on and stores the plan without
// cut lines.
const QString ENGINEERING_PLAN = QStringLiteral("生成工程物品计划");
const QString ENGINEERING_SAVE = QStringLiteral("保存工程物品计划");
const QString BATCH_PLAN = QStringLiteral("生成生产批次物品计划");
const QString NO_OPTIMISER = QStringLiteral("在生成工程物品计划时有待优化物品，但未创建优化工具！");

QMap<QString, QVariant> ViewParams(const QString& id)
{
    return {{QStringLiteral("curEntityId"), id}};
}

// The dispatcher's own progress of one command, under a fresh task id; it ends with the command's
// scope, however the command ends.
XProgressScope::Sender ProgressOf(XCommandAnalyzing* dispatcher)
{
    // The lambda keeps a bare pointer to the dispatcher, so a scope using it must not outlive the
    // dispatcher. The scopes here are locals of its own methods, which keeps to that.
    return [dispatcher](const QString& taskId, const QString& title, int step) {
        emit dispatcher->SendInitProgress(taskId, title, step);
    };
}
} // namespace

// The caller must have stored the plan before calling this, since the newly opened view reads it
// again. What opening the view has to say comes back in info, for the caller to append or print.
void XCommandAnalyzing::ShowNewMaterialPlan(const QString& ownerId, XInfo& info)
{
    // A plan view of the job or batch that is open already shows the plan it was opened with: it
    // closes, so that the one opened now reads the plan just made.
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    for (qav::ui::view::XBaseView* view : views->GetViewList()) {
        // The cast gives null for views of other kinds, so a different view open on the same owner
        // stays open. The loop stops at the first match, and so does not walk on through views
        // after one was closed.
        if (qobject_cast<qav::ui::view::XMaterialPlanView*>(view) && view->GetEntityId() == ownerId) {
            views->TabClose(views->GetViewIndex(view));
            break;
        }
    }
    Begin(0, 105, ViewParams(ownerId), info);
}

// True means that the type is handled here, not that the run succeeded: the outcome is in
// command.info and command.isDone. Types 104 and 204 return while their workers may still be
// cutting, whereas 217 returns after its cutting is over.
bool XCommandAnalyzing::BeginOptimize(XCommand& command)
{
    switch (command.type) {
    case 104: OptimizeEngineering(command); return true;
    case 204: OptimizeBatch(command); return true;
    case 217: OptimizeBatchPlan(command); return true;
    default: return false;
    }
}

// Can be called with no run ever started, or twice: deleting a null pointer does nothing, and the
// lists are cleared because qDeleteAll leaves the dead pointers in them.
void XCommandAnalyzing::DeleteOptimizeJobs()
{
    // The pools wait for their workers before the records those workers use go.
    delete engineeringPool;
    engineeringPool = nullptr;
    delete batchPool;
    batchPool = nullptr;
    qDeleteAll(engineeringRecords);
    engineeringRecords.clear();
    qDeleteAll(engineeringLines);
    engineeringLines.clear();
    qDeleteAll(batchRecords);
    batchRecords.clear();
}

// Ties each cut record to a new plan line by storing the line's id in the record, so it has to run
// before the plan is stored. The new lines belong to whoever owns the list: 3 lines and 2 records
// give 5 lines, the last two in record order.
void XCommandAnalyzing::AppendCutLines(const QList<XOptimizeEntity*>& records, int planType, const QString& ownerId,
                                        QList<XMaterialPlanEntity*>& lines)
{
    for (XOptimizeEntity* record : records) {
        XMaterialPlanEntity* line = XPlanBarCutting::MakePlanLine(*record, planType, ownerId);
        record->SetMaterialPlanId(line->GetId());
        lines.append(line);
    }
}

void XCommandAnalyzing::ReportPlanFailure(const XInfo& info)
{
    X_LOG_WARNING << info.GetInfo();
    // The info is copied because the caller's is const, and the error mark is wanted only on what
    // is printed.
    XInfo failure(info);
    failure.SetError();
    mainWindow->GetCommandDockwidget()->PrintCommandMsg(failure);
}

// recordName is put into the message as it is, so it can hold one name or several already joined.
void XCommandAnalyzing::ReportSaveFailure(const QString& recordName, const XInfo& info)
{
    const QString message = QStringLiteral("保存优化单失败，已撤销：") + recordName + QStringLiteral(":") + info.GetInfo();
    X_LOG_WARNING << message;
    // Said as the failure it is (in the colour of errors), not as a line of the run's progress.
    XInfo failure(message);
    failure.SetError();
    mainWindow->GetCommandDockwidget()->PrintCommandMsg(failure);
}

// Runs in two halves. This one builds the lines, makes the records and starts the workers, then
// returns; OnEngineeringOptimized stores the result once the pool reports completion. Lines and
// records are kept in members in between, because this method's locals are gone by then.
void XCommandAnalyzing::OptimizeEngineering(XCommand& command)
{
    // Both tests are needed: the pool may have finished cutting while the completion handler has
    // yet to store the records, and in that gap only the flag holds back a second run that would
    // delete them.
    if (isEngineeringBusy || (engineeringPool && !engineeringPool->GetIsExecCompleted())) {
        command.info.Append(XLanguage::Tr(10423).arg(XLanguage::Tr(602)));
        return;
    }
    auto& jobs = qav::service::customer::XEngineeringService::GetService();
    XResult<XEngineeringEntity> found;
    jobs.Get(command.GetId(), found);
    if (found.list.isEmpty()) {
        command.info.Append(10074);
        return;
    }
    XEngineeringEntity* job = found.list.first();
    jobs.QueryParam({job}, XBeanTool::InitLoadMap({"emp", "edw", "dwpv", "dwppv", "rms", "ams", "wt", "wtp", "pel",
                                                   "subWt"}));
    auto& projects = qav::service::customer::XProjectService::GetService();
    // The project may be missing; the job's plan is then prepared without a parent project.
    std::unique_ptr<XProjectEntity> project(projects.Get(job->GetProjectId()));
    if (project) {
        job->SetParentProject(project.get());
        project->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
        projects.QueryParam({project.get()}, XBeanTool::InitLoadMap({"pm"}));
    }
    XProgressScope progress(XBaseEntity::GetNewId(), ENGINEERING_PLAN, ProgressOf(this), 5);
    // The plan is built here and stored once, whole, after its bars are cut: nothing of it is
    // written before.
    QList<XMaterialPlanEntity*> lines;
    QList<XMaterialEntity*> materials;
    const bool prepared = job->PrepareMaterialPlan(lines, materials, command.info);
    // The job only borrows the project, so the pointer is taken back before the project is
    // destroyed. The result of the preparation is kept in a variable so that this also happens
    // when it failed.
    job->SetParentProject(nullptr);
    project.reset();
    if (!prepared)
        return;
    progress.Step(20);
    const QString jobId = job->GetId();
    QList<XOptimizeEntity*> records;
    if (!materials.isEmpty()) {
        records = XPlanBarCutting::MakeJobs(materials, {job->GetEnterpriseId(), QString(), false});
        if (records.isEmpty())
            X_LOG_INFO << NO_OPTIMISER;
    }
    // The materials go before any cutting starts, so a record must hold what its worker needs and
    // not point back into them.
    qDeleteAll(materials);
    // With nothing to cut, the plan is stored at once and no handler follows. The lines are freed
    // here only when the store refuses them.
    if (records.isEmpty()) {
        if (!job->StoreMaterialPlan(lines, {}, command.info)) {
            qDeleteAll(lines);
            return;
        }
        emit SendTreeRefresh(0);
        XInfo view;
        ShowNewMaterialPlan(jobId, view);
        command.info.Append(view);
        return;
    }
    progress.Step(30);
    // The previous run's records stay in memory until this point. Deleting them is allowed because
    // the busy test at the top found that run ended.
    qDeleteAll(engineeringRecords);
    engineeringRecords = records;
    qDeleteAll(engineeringLines);
    engineeringLines = lines;
    const int n = engineeringRecords.size();
    // Set when the run is about to start: it does not say that the plan has been cut or stored.
    command.isDone = true;
    usersLogService->Info(XLanguage::Tr(603) + job->GetName());
    delete engineeringPool;
    engineeringPool = new qav::XThreadPool(XBaseEntity::GetNewId(), QStringLiteral("生成工程物品优化进度"));
    connect(engineeringPool, &qav::XThreadPool::SendSumProgress, this, &XCommandAnalyzing::SendInitProgress);
    for (XOptimizeEntity* record : qAsConst(engineeringRecords))
        engineeringPool->Append(new qav::XOptimizeRunnable(record));
    // The connections are made before Start so that no signal is missed. With this as context, Qt
    // runs the lambda in the dispatcher's thread and drops the connection if the dispatcher goes.
    // The count and id are captured by value because the locals will be gone.
    connect(engineeringPool, &qav::XThreadPool::SendComplete, this,
            [this, n, jobId] { OnEngineeringOptimized(n, jobId); });
    // Busy until the last handler of this run has ended: its records and lines stay untouched.
    isEngineeringBusy = true;
    engineeringPool->Start();
}

// Second half of OptimizeEngineering. It adds the cut lines to those kept since the preparation,
// stores everything in one call and opens the new plan. If the store is refused, the failure is
// reported and no view is opened or refreshed.
void XCommandAnalyzing::OnEngineeringOptimized(int count, const QString& jobId)
{
    X_LOG_DEBUG << "线程池完成，ID：" << QThread::currentThreadId() << "开始保存工程物品计划并刷新导航，打开新的工程物品计划视图";
    XProgressScope progress(XBaseEntity::GetNewId(), ENGINEERING_SAVE, ProgressOf(this), 5);
    auto* dock = mainWindow->GetCommandDockwidget();
    dock->PrintCommandStrMsg(XLanguage::Tr({71, 41, 155}));
    // The whole plan: the lines made before the cutting, and one line per cut record.
    XMaterialPlanBuilder::XWholePlan plan;
    // 0 stands for a job here, the same value AppendCutLines gets as plan type below; batch plans
    // pass 1 there.
    plan.ownerType = 0;
    plan.ownerIds = {jobId};
    // Copies pointers only: the records remain owned by engineeringRecords.
    plan.jobs = engineeringRecords.mid(0, count);
    for (int i = 0; i < plan.jobs.size(); ++i) {
        // The records below their threshold were cut again on their workers.
        dock->PrintCommandStrMsg(XPlanBarCutting::RecutNotice(*plan.jobs[i]));
        // Spreads the records over the range from 5 up to 85. The 80.0 keeps the division
        // fractional: 3 records give 5, 31 and 58. With no record the loop is not entered, so
        // nothing is divided by zero.
        progress.Step(int(80.0 / count * i + 5));
    }
    // Must come before plan.lines is assigned, since that takes a copy of the list. Appending to
    // the member also means that the cut lines are freed together with the earlier ones.
    AppendCutLines(plan.jobs, 0, jobId, engineeringLines);
    plan.lines = engineeringLines;
    XInfo info;
    const bool stored = XMaterialPlanBuilder::StorePlanWhole(plan, XMaterialPlanBuilder::GetStoreFailureText(0), info);
    // The rows are written (or refused): the lines are not needed any more.
    qDeleteAll(engineeringLines);
    engineeringLines.clear();
    // Cleared before the outcome is looked at, so a failed store does not block the next run.
    isEngineeringBusy = false;
    if (!stored) {
        ReportPlanFailure(info);
        return;
    }
    dock->PrintCommandStrMsg(XLanguage::Tr({41, 130}));
    emit SendTreeRefresh(0);
    progress.End();
    XInfo view;
    ShowNewMaterialPlan(jobId, view);
    if (!view.GetIsEmpty())
        dock->PrintCommandMsg(view);
}

// Starts the cutting of a batch's bars into optimisation records, without making a plan.
// OnBatchOptimized later swaps them for the stored ones.
void XCommandAnalyzing::OptimizeBatch(XCommand& command)
{
    if (isBatchBusy || (batchPool && !batchPool->GetIsExecCompleted())) {
        command.info.Append(XLanguage::Tr(10423).arg(XLanguage::Tr(602)));
        return;
    }
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    auto& batches = qav::service::produce::XBatchService::GetService();
    XResult<XBatchEntity> found;
    // With origin 3 the batch is named by project and batch name in the parameters, otherwise by
    // its id. An empty name leaves the result empty, so its own message is followed by the general
    // one below.
    if (command.origin == 3) {
        const QString projectName = command.params.value(QStringLiteral("p0")).toString().trimmed();
        const QString batchName = command.params.value(QStringLiteral("p1")).toString().trimmed();
        if (projectName.isEmpty())
            command.info.Append(10071);
        else if (batchName.isEmpty())
            command.info.Append(10076);
        else
            batches.GetEntityByProjectBatchName(enterpriseId, projectName, batchName, found);
    } else {
        batches.Get(command.GetId(), found);
    }
    if (found.list.isEmpty()) {
        command.info.Append(10233);
        return;
    }
    std::unique_ptr<XProjectEntity> project(qav::service::customer::XProjectService::GetService().QueryParamAndParent(
        found.list.first()->GetId(), QStringLiteral("b_p"),
        XBeanTool::InitLoadMap({"pm", "pp", "pd", "pdp", "dw", "dwpv", "dwppv", "rms", "ams", "wt", "wtp", "pel",
                                "subWt"})));
    if (!project || project->GetBatchList().isEmpty()) {
        command.info.Append(10233);
        return;
    }
    // The window types reach the enterprise's material types and catalogue through the project.
    project->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    XBatchEntity* batch = project->GetBatchList().first();
    const QString batchId = batch->GetId();
    // The batch's earlier records are replaced in the handler's transaction, once the new ones
    // exist: a failing run keeps them.
    QList<XMaterialEntity*> materials;
    batches.GetMaterialByBatch(batch, materials, command.info);
    if (command.info.GetIsFunResult()) {
        // Gives the bars a fixed order, greater ids first, before records are made from them.
        std::sort(materials.begin(), materials.end(),
                  [](const XMaterialEntity* a, const XMaterialEntity* b) { return a->GetId() > b->GetId(); });
        // Only the bars the batch's material types cut; a batch's drawings count both hands.
        QList<XMaterialEntity*> bars;
        for (XMaterialEntity* material : qAsConst(materials)) {
            if (material->GetIsOptimizeLine(qav::X_APPLICATION.enterprise->GetMaterialTypeById(material->GetTypeId())))
                bars.append(material);
        }
        // If no bar qualifies, n is 0: no pool starts, isDone is not set here, and the batch's
        // stored records stay, because only the handler removes them.
        qDeleteAll(batchRecords);
        batchRecords = XPlanBarCutting::MakeJobs(bars, {batch->GetEnterpriseId(), batchId, true});
        const int n = batchRecords.size();
        if (n > 0) {
            usersLogService->Info(XLanguage::Tr(527), batch);
            delete batchPool;
            batchPool = new qav::XThreadPool(XBaseEntity::GetNewId(), QStringLiteral("生成生产批次优化单优化进度"));
            for (XOptimizeEntity* each : qAsConst(batchRecords))
                batchPool->Append(new qav::XOptimizeRunnable(each));
            connect(batchPool, &qav::XThreadPool::SendSumProgress, mainWindow->GetMainStatusBar(),
                    &qav::ui::statusbar::XMainStatusBar::OnSetProgressStep);
            connect(batchPool, &qav::XThreadPool::SendComplete, this,
                    [this, n, batchId] { OnBatchOptimized(n, batchId); });
            // Set before Start, because the completion handler clears it: set afterwards, it could
            // stay on for good after a run that finished at once.
            isBatchBusy = true;
            batchPool->Start();
            command.isDone = true;
            usersLogService->Info(XLanguage::Tr(527), batch);
        }
    }
    // The bars list shares these pointers, so they are freed through this list alone.
    qDeleteAll(materials);
}

void XCommandAnalyzing::OnBatchOptimized(int count, const QString& batchId)
{
    X_LOG_DEBUG << "线程池完成，ID：" << QThread::currentThreadId() << "开始保存生产批次优化单";
    auto* dock = mainWindow->GetCommandDockwidget();
    dock->PrintCommandStrMsg(XLanguage::Tr({71, 41, 155}));
    // The batch's earlier records go in the same transaction that stores the new ones.
    XInfo info;
    // Opened before the removal, so that removing the old records and saving the new ones succeed
    // or fail together.
    XTransactionGuard guard;
    XQueryObject earlier;
    earlier.AppendParam(XQueryParam(QStringLiteral("batch_id"), XQPO_EQUAL, batchId, true));
    QString failed;
    QStringList saved;
    if (!qav::service::produce::XOptimizeService::GetService().Remove(earlier, false, info))
        failed = QStringLiteral("原优化单");
    for (int i = 0; failed.isNull() && i < count && i < batchRecords.size(); ++i) {
        dock->PrintCommandStrMsg(XPlanBarCutting::RecutNotice(*batchRecords[i]));
        if (!batchRecords[i]->Save(info))
            failed = batchRecords[i]->GetName();
        saved << batchRecords[i]->GetName();
    }
    // A failed commit loses every record, not one, so all the saved names are reported, joined as
    // in "A、B".
    if (failed.isNull() && guard.GetIsActive() && !guard.Commit()) {
        failed = saved.join(QStringLiteral("、"));
        info.Append(QStringLiteral("提交失败"));
        qav::core::XTransactionOutcome::AppendLastError(info);
    }
    isBatchBusy = false;
    if (!failed.isNull()) {
        // Undone before the report, whose text already says that the changes were withdrawn.
        guard.Rollback();
        ReportSaveFailure(failed, info);
        return;
    }
    dock->PrintCommandStrMsg(XLanguage::Tr({41, 130}));
    emit SendTreeRefresh(0);
}

// Unlike the two runs above, this one waits for its workers on the calling thread and stores the
// plan before it returns. Pool, records and lines are locals, so it needs neither a busy flag nor
// a completion handler.
void XCommandAnalyzing::OptimizeBatchPlan(XCommand& command)
{
    XProgressScope progress(XBaseEntity::GetNewId(), BATCH_PLAN, ProgressOf(this), 5);
    std::unique_ptr<XProjectEntity> project(qav::service::customer::XProjectService::GetService().QueryParamAndParent(
        command.GetId(), QStringLiteral("b_p"),
        XBeanTool::InitLoadMap({"pm", "pp", "mp", "pd", "pdp", "dw", "dwpv", "dwppv", "rms", "ams", "wt", "wtp", "pel",
                                "subWt"})));
    progress.Step(10);
    if (!project || project->GetBatchList().isEmpty()) {
        command.info.Append(10233);
        return;
    }
    project->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    XBatchEntity* batch = project->GetBatchList().first();
    const QString batchId = batch->GetId();
    // Built here, stored once, whole, after the bars are cut.
    QList<XMaterialPlanEntity*> lines;
    QList<XMaterialEntity*> materials;
    if (!batch->PrepareMaterialPlan(lines, materials, command.info))
        return;
    QList<XOptimizeEntity*> records;
    if (!materials.isEmpty()) {
        progress.Step(50);
        const int size = materials.size();
        // The callback moves the progress on from 50 while records are made: with 3 materials,
        // index 0 gives 50, index 1 gives 60 and index 2 gives 70.
        records = XPlanBarCutting::MakeJobs(materials, {qav::X_APPLICATION.enterprise->GetId(), QString(), false},
                                            [&](int index) { progress.Step(int(30.0 / size * index + 50)); });
        if (records.isEmpty())
            X_LOG_INFO << NO_OPTIMISER;
    }
    qDeleteAll(materials);
    if (!records.isEmpty()) {
        auto pool =
            std::make_unique<qav::XThreadPool>(XBaseEntity::GetNewId(), QStringLiteral("生成生产批次物品优化进度"));
        // A negative timeout keeps idle worker threads from expiring; they end with the pool.
        pool->setExpiryTimeout(-1);
        connect(pool.get(), &qav::XThreadPool::SendSumProgress, mainWindow,
                &qav::ui::XMainWindow::OnSetStatusBarProgressStep);
        for (XOptimizeEntity* record : qAsConst(records))
            pool->Append(new qav::XOptimizeRunnable(record));
        pool->Start();
        // Waits without a time limit. The records may be read, and lines made from them, only
        // after this.
        pool->waitForDone(-1);
        pool.reset();
        for (XOptimizeEntity* record : qAsConst(records))
            mainWindow->GetCommandDockwidget()->PrintCommandStrMsg(XPlanBarCutting::RecutNotice(*record));
        AppendCutLines(records, 1, batchId, lines);
    }
    const bool stored = batch->StoreMaterialPlan(lines, records, command.info);
    const bool cut = !records.isEmpty();
    // The records are freed whether or not the store worked; the lines are freed here only if it
    // failed.
    qDeleteAll(records);
    if (!stored) {
        // The batch kept its old plan; the new lines are still ours.
        qDeleteAll(lines);
        X_LOG_WARNING << command.info.GetInfo();
        return;
    }
    emit SendTreeRefresh(0);
    // Only a run that cut bars is marked done and logged for the user; a plan without cuts is
    // still stored and shown.
    if (cut) {
        command.isDone = true;
        usersLogService->Info(XLanguage::Tr(1336) + batch->GetName());
    }
    XInfo view;
    ShowNewMaterialPlan(batchId, view);
    command.info.Append(view);
}

} // namespace qav::core
