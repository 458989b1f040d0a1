// Deleting a project, an engineering job, a batch or a process drawing with what is stored under it.
#include "core/x_project_deletion.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_repeat_material_select_service.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include "api_cpp/service/produce/x_process_draw_param_value_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/produce/x_project_cost_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/service/produce/x_project_param_service.h"
#include "api_cpp/service/produce/x_project_unit_price_service.h"
#include "api_cpp/service/produce/x_window_type_draw_service.h"
#include <QFile>
#include <QFileInfo>

namespace qav::core {

namespace {

// The condition behind the reads and deletes that filter by a plain column: one value gives an
// equality, several give an IN list, so {"a"} asks for column = a and {"a", "b"} for column IN (a,
// b). Its callers return before this on an empty list, so no IN list is built over nothing.
XQueryObject Where(const QString& column, const QList<QVariant>& values)
{
    XQueryObject query;
    if (values.size() == 1)
        query.AppendParam(XQueryParam(column, XQPO_EQUAL, values.first(), true));
    else
        query.AppendParam(XQueryParam(column, XQPO_IN, values, true));
    return query;
}

// The ids of the rows of `service` whose `column` is one of `values` (one statement).
template <typename Service>
bool Ids(Service& service, const QString& column, const QList<QVariant>& values, QList<QVariant>& ids, XInfo& info)
{
    // Cleared before the early return, so a caller that passes no values gets an empty list and
    // not what the list held before.
    ids.clear();
    // No owners means no rows: this counts as success, and a caller that chains its steps with &&
    // goes on to the next one.
    if (values.isEmpty())
        return true;
    XQueryObject query = Where(column, values);
    // A fresh info lets the check below judge this read alone, whatever earlier steps left in
    // `info`; its content is passed on only when the read failed.
    XInfo read;
    ids = service.FindProperty(query, QStringLiteral("id"), read);
    if (!read.GetIsFunResult()) {
        info.Append(read);
        return false;
    }
    return true;
}

// The ids of the rows of `service` whose `column` names a row of `mainTable` whose `mainColumn` is
// one of `values` (one statement with a join).
template <typename Service>
bool JoinedIds(Service& service, const QString& column, const QString& mainTable, const QString& mainColumn,
               const QList<QVariant>& values, QList<QVariant>& ids, XInfo& info)
{
    ids.clear();
    if (values.isEmpty())
        return true;
    XQueryObject query;
    // For the pictures of a job's instances this joins the instance table as tbMain on
    // entity.door_window_id=tbMain.id, and the condition below then filters on
    // tbMain.engineering_id. The names go into the SQL text as they are, so pass only fixed column
    // names and GetTableName().
    query.GetQueryProjections().AppendJoin(QStringLiteral("INNER JOIN ") + mainTable + QStringLiteral(" AS tbMain ON entity.")
                                           + column + QStringLiteral("=tbMain.id "));
    const QString condition = QStringLiteral("tbMain.") + mainColumn;
    if (values.size() == 1)
        query.AppendParam(XQueryParam(condition, XQPO_EQUAL, values.first(), true));
    else
        query.AppendParam(XQueryParam(condition, XQPO_IN, values, true));
    XInfo read;
    // The id is qualified because the joined table has an id column too; a bare "id" would be
    // ambiguous.
    ids = service.FindProperty(query, QStringLiteral("entity.id"), read);
    if (!read.GetIsFunResult()) {
        info.Append(read);
        return false;
    }
    return true;
}

// Deletes the rows of `service` whose `column` is one of `values` (one statement).
template <typename Service>
bool RemoveWhere(Service& service, const QString& column, const QList<QVariant>& values, XInfo& info)
{
    // Nothing to delete is a success. Without this return the condition would be built from an
    // empty list.
    if (values.isEmpty())
        return true;
    XQueryObject query = Where(column, values);
    return service.Remove(query, false, info);
}

// Deletes the material plan lines whose owner `column` is one of `values`, with the bar
// optimisation jobs cut for them.
bool RemovePlanLines(const QString& column, const QList<QVariant>& values, XInfo& info)
{
    auto& plans = qav::service::material::XMaterialPlanService::GetService();
    QList<QVariant> lineIds;
    // The ids are read first because the jobs hang on the lines and not on the owner column. If
    // the read fails, && keeps the delete from running on an incomplete list.
    return Ids(plans, column, values, lineIds, info) && plans.RemoveLinesWithJobs(lineIds, info);
}

// Deletes the rows of `service` whose `column` names a row of `main` whose `mainColumn` is one of
// `values` (one statement with a sub-query).
template <typename Service, typename MainService>
bool RemoveUnder(Service& service, const QString& column, MainService& main, const QString& mainColumn,
                 const QList<QVariant>& values, XInfo& info)
{
    if (values.isEmpty())
        return true;
    // The sub-query looks the owners up in the table of `main`, so this has to run while those
    // rows still exist. Once they are deleted it matches nothing, and the dependent rows stay
    // behind.
    return service.RemoveByMainTab(column, main.GetTableName(), mainColumn, values, false, info);
}

} // namespace

// Runs `work` under a transaction guard and turns its result into a commit or a rollback. `work`
// reports failure by returning false and only collects file paths in `files`; it must not delete
// files itself, since a rollback brings back rows but not files.
bool XProjectDeletion::InTransaction(const std::function<bool(QStringList& files)>& work, XInfo& info)
{
    QStringList files;
    XTransactionGuard guard;
    bool ok = work(files);
    if (ok && guard.GetIsActive() && !guard.Commit()) {
        // A failed commit is handled like failed work: its error is added to `info`, and the
        // rollback branch below runs.
        qav::core::XTransactionOutcome::AppendLastError(info);
        ok = false;
    }
    if (!ok) {
        guard.Rollback();
        // Set here so that `info` agrees with the return value even when the failing step left no
        // mark in it.
        info.SetIsFunResult(false);
        return false;
    }
    // Files go once the rows are gone for good, not while an outer transaction may still roll back.
    if (XDataSource::GetTransactionDepth() == 0) {
        for (const QString& path : qAsConst(files))
            if (!path.isEmpty())
                QFile::remove(path); // a file that is already gone is no failure
    }
    // Overwrites a failed state that `info` may have carried in from before the call.
    info.SetIsFunResult(true);
    return true;
}

// Deletes what hangs on the drawings but not the drawings themselves, which the caller removes
// afterwards. Paths are appended to `files`, so one list can gather them over several calls.
bool XProjectDeletion::RemoveUnderProcessDraw(const QList<QVariant>& processDrawIds, XInfo& info, QStringList& files)
{
    using namespace qav::service::produce;
    QList<QVariant> pictureIds;
    if (!Ids(XProcessDrawImgService::GetService(), QStringLiteral("process_draw_id"), processDrawIds, pictureIds, info))
        return false;
    for (const QVariant& id : qAsConst(pictureIds)) {
        // The path is worked out from an entity that carries nothing but the id, so the picture
        // row need not be loaded. The ids must still be read before the rows are deleted below.
        qav::entity::produce::XProcessDrawImgEntity probe;
        probe.SetId(id.toString());
        files << probe.GetPath();
    }
    return RemoveWhere(XProcessDrawImgService::GetService(), QStringLiteral("process_draw_id"), processDrawIds, info)
        && RemoveWhere(XProcessDrawParamValueService::GetService(), QStringLiteral("process_draw_id"), processDrawIds,
                       info);
}

// Clears everything below the batches and leaves the batch rows to the caller. A batch without
// drawings gives an empty `drawIds`, which the drawing step passes as success.
bool XProjectDeletion::RemoveUnderBatch(const QList<QVariant>& batchIds, XInfo& info, QStringList& files)
{
    using namespace qav::service::produce;
    QList<QVariant> drawIds;
    if (!Ids(XProcessDrawService::GetService(), QStringLiteral("batch_id"), batchIds, drawIds, info))
        return false;
    // Drawings go after their pictures and values. The chain stops at the first failure; paths
    // already in `files` do no harm then, because InTransaction returns before it removes any
    // file.
    return RemoveUnderProcessDraw(drawIds, info, files)
        && RemoveWhere(XProcessDrawService::GetService(), QStringLiteral("batch_id"), batchIds, info)
        && RemovePlanLines(QStringLiteral("batch_id"), batchIds, info)
        && RemoveWhere(XOptimizeService::GetService(), QStringLiteral("batch_id"), batchIds, info);
}

// Clears the jobs' instances with all that hangs on them, the window type drawings and the plan
// lines; the job rows stay for the caller to delete.
bool XProjectDeletion::RemoveUnderEngineering(const QList<QVariant>& engineeringIds, XInfo& info, QStringList& files)
{
    using namespace qav::service::doorwindow;
    if (engineeringIds.isEmpty())
        return true;
    XDoorWindowService& doorWindows = XDoorWindowService::GetService();
    // Picture files are named after their row: read the ids of the instances' pictures first.
    QList<QVariant> pictureIds;
    if (!JoinedIds(XDoorWindowImgService::GetService(), QStringLiteral("door_window_id"), doorWindows.GetTableName(),
                   QStringLiteral("engineering_id"), engineeringIds, pictureIds, info))
        return false;
    for (const QVariant& id : qAsConst(pictureIds)) {
        qav::entity::doorwindow::XDoorWindowImgEntity probe;
        probe.SetId(id.toString());
        files << probe.GetPath();
    }
    const QString engineering = QStringLiteral("engineering_id");
    const QString doorWindow = QStringLiteral("door_window_id");
    // The five tables keyed by door_window_id come before the instances, because each sub-query
    // finds its rows through them. If job E has instances W1 and W2, the values of both are
    // matched only while W1 and W2 are still stored with engineering_id E.
    return RemoveUnder(XDoorWindowParamValueService::GetService(), doorWindow, doorWindows, engineering,
                       engineeringIds, info)
        && RemoveUnder(XDoorWindowProposeParamValueService::GetService(), doorWindow, doorWindows, engineering,
                       engineeringIds, info)
        && RemoveUnder(XDoorWindowImgService::GetService(), doorWindow, doorWindows, engineering, engineeringIds, info)
        && RemoveUnder(XRepeatMaterialSelectService::GetService(), doorWindow, doorWindows, engineering,
                       engineeringIds, info)
        && RemoveUnder(XAloneMaterialSelectService::GetService(), doorWindow, doorWindows, engineering,
                       engineeringIds, info)
        && RemoveWhere(doorWindows, engineering, engineeringIds, info)
        && RemoveWhere(qav::service::produce::XWindowTypeDrawService::GetService(), engineering, engineeringIds, info)
        && RemovePlanLines(engineering, engineeringIds, info);
}

// Runs the whole deletion in one transaction, so a failure in the last table also brings back the
// jobs and batches. `progress` is called from inside that transaction with 0, 40, 80 and 100; a
// failure while clearing the jobs leaves it at 0, one while clearing the batches at 40.
bool XProjectDeletion::RemoveProject(const QString& projectId, XInfo& info, const std::function<void(int)>& progress)
{
    using namespace qav::service::produce;
    auto step = [&progress](int percent) {
        // `progress` may be empty, and calling an empty std::function throws.
        if (progress)
            progress(percent);
    };
    // The lambda captures by reference, which holds because InTransaction runs it before returning
    // and does not keep it.
    return InTransaction(
        [&](QStringList& files) {
            const QList<QVariant> project{projectId};
            const QString column = QStringLiteral("project_id");
            QList<QVariant> engineeringIds;
            QList<QVariant> batchIds;
            step(0);
            if (!Ids(qav::service::customer::XEngineeringService::GetService(), column, project, engineeringIds, info)
                || !RemoveUnderEngineering(engineeringIds, info, files))
                return false;
            step(40);
            if (!Ids(XBatchService::GetService(), column, project, batchIds, info)
                || !RemoveUnderBatch(batchIds, info, files))
                return false;
            step(80);
            // Job and batch rows go only now, since the id reads above find them by project_id.
            // The project's own row is last, after everything keyed to it.
            const bool ok
                = RemoveWhere(qav::service::customer::XEngineeringService::GetService(), column, project, info)
                && RemoveWhere(XBatchService::GetService(), column, project, info)
                && RemoveWhere(XProjectMaterialService::GetService(), column, project, info)
                && RemoveWhere(XProjectParamService::GetService(), column, project, info)
                && RemoveWhere(XProjectCostService::GetService(), column, project, info)
                && RemoveWhere(XProjectUnitPriceService::GetService(), column, project, info)
                && RemoveWhere(qav::service::customer::XProjectService::GetService(), QStringLiteral("id"), project,
                               info);
            // Reported before the commit and whatever `ok` is, so 100 means the steps have run;
            // success is told by the return value.
            step(100);
            return ok;
        },
        info);
}

bool XProjectDeletion::RemoveEngineering(const QString& engineeringId, XInfo& info)
{
    return InTransaction(
        [&](QStringList& files) {
            const QList<QVariant> ids{engineeringId};
            // The job's own row is deleted only if everything under it went.
            return RemoveUnderEngineering(ids, info, files)
                && RemoveWhere(qav::service::customer::XEngineeringService::GetService(), QStringLiteral("id"), ids,
                               info);
        },
        info);
}

// Takes the batch with its drawings, plan lines and optimisation jobs; the engineering jobs and
// their instances are not touched.
bool XProjectDeletion::RemoveBatch(const QString& batchId, XInfo& info)
{
    return InTransaction(
        [&](QStringList& files) {
            const QList<QVariant> ids{batchId};
            return RemoveUnderBatch(ids, info, files)
                && RemoveWhere(qav::service::produce::XBatchService::GetService(), QStringLiteral("id"), ids, info);
        },
        info);
}

// The smallest of the four deletions: pictures and parameter values first, then the drawing's row,
// and the picture files after the commit.
bool XProjectDeletion::RemoveProcessDraw(const QString& processDrawId, XInfo& info)
{
    return InTransaction(
        [&](QStringList& files) {
            const QList<QVariant> ids{processDrawId};
            return RemoveUnderProcessDraw(ids, info, files)
                && RemoveWhere(qav::service::produce::XProcessDrawService::GetService(), QStringLiteral("id"), ids,
                               info);
        },
        info);
}

} // namespace qav::core
