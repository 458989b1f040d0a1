// The service singleton of the material plan lines.
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/repository/material/x_material_plan_repository.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include <QSet>

namespace qav::service::material {

XMaterialPlanService::XMaterialPlanService() : XBaseService(qav::repository::material::XMaterialPlanRepository::GetRepository()) {}
XMaterialPlanService::~XMaterialPlanService() = default;

XMaterialPlanService& XMaterialPlanService::GetService()
{
    static XMaterialPlanService service;
    return service;
}

using qav::core::XRelationLoader;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::produce::XOptimizeEntity;

namespace {

// Each plan's newest job. A job object is owned by one plan only: a plan listed again keeps it, a
// second plan object of the same id receives a copy, and the jobs that no plan takes are deleted.
void LoadOptimize(const QList<XMaterialPlanEntity*>& plans, const QMap<QString, QVariant>& params)
{
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(plans, "id");
    if (ids.isEmpty())
        return;
    auto& service = qav::service::produce::XOptimizeService::GetService();
    qav::core::XQueryObject query = XRelationLoader::WhereIn(QStringLiteral("material_plan_id"), ids);
    qav::core::XResult<XOptimizeEntity> jobs;
    service.GetAll(query, jobs);
    if (!jobs.isResult)
        return; // a failed read (reported by the repository) is not a plan without a job
    QMap<QString, QVariant> nested = params;
    nested.remove(QStringLiteral("omp"));
    service.QueryParam(jobs.list, nested);
    QSet<XOptimizeEntity*> given;
    for (XMaterialPlanEntity* plan : plans) {
        XOptimizeEntity* job = nullptr;
        for (XOptimizeEntity* candidate : qAsConst(jobs.list)) {
            if (candidate->GetMaterialPlanId() == plan->GetId()) {
                job = candidate;
                break;
            }
        }
        if (job && plan->GetOptimizeEntity() == job)
            continue; // the same plan listed again already holds its job
        if (job && given.contains(job)) {
            XOptimizeEntity* copy = job->Clone();
            service.QueryParam({copy}, nested);
            job = copy;
        } else if (job) {
            given.insert(job);
        }
        plan->SetOptimizeEntity(job);
    }
    // The result deletes what it still holds: the jobs given away leave it first.
    QList<XOptimizeEntity*> left;
    for (XOptimizeEntity* job : qAsConst(jobs.list)) {
        if (!given.contains(job))
            left.append(job);
    }
    jobs.list.swap(left);
}

} // namespace

void XMaterialPlanService::QueryParam(const QList<XMaterialPlanEntity*>& entities, const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    if (entities.isEmpty() || params.isEmpty())
        return;
    if (params.contains(QStringLiteral("mpo")))
        LoadOptimize(entities, params);
    if (params.contains(QStringLiteral("mpe")))
        XRelationLoader::LoadToOne(entities, qav::service::customer::XEngineeringService::GetService(), "engineering_id",
                                   params, [](XMaterialPlanEntity* plan, qav::entity::customer::XEngineeringEntity* job) {
                                       plan->SetEngineeringEntity(job);
                                   });
    if (params.contains(QStringLiteral("mpb"))) {
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("mp"));
        XRelationLoader::LoadToOne(entities, qav::service::produce::XBatchService::GetService(), "batch_id", nested,
                                   [](XMaterialPlanEntity* plan, qav::entity::produce::XBatchEntity* batch) {
                                       plan->SetBatchEntity(batch);
                                   });
    }
}

bool XMaterialPlanService::RemoveLinesWithJobs(const QList<QVariant>& lineIds, qav::core::XInfo& info)
{
    if (lineIds.isEmpty())
        return true;
    qav::core::XTransactionGuard guard;
    qav::core::XQueryObject jobs = XRelationLoader::WhereIn(QStringLiteral("material_plan_id"), lineIds);
    qav::core::XQueryObject lines = XRelationLoader::WhereIn(QStringLiteral("id"), lineIds);
    bool ok = qav::service::produce::XOptimizeService::GetService().Remove(jobs, false, info)
              && Remove(lines, false, info);
    if (ok && guard.GetIsActive() && !guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        ok = false;
    }
    if (!ok) {
        guard.Rollback();
        info.SetIsFunResult(false);
    }
    return ok;
}

} // namespace qav::service::material

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::material::XMaterialPlanEntity>;
