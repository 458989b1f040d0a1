// The service singleton of the bar optimisation jobs.
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/produce/x_optimize_repository.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include <memory>

namespace qav::service::produce {

// Finds a bar optimisation job from typed names and completes loaded jobs. GetEntityByName first
// resolves project and batch through XBatchService, then searches the jobs by the batch's id and
// the job name. QueryParam works in a fixed order: material plans, then the rebuilt lists, then
// the signal connection.
XOptimizeService::XOptimizeService() : XBaseService(qav::repository::produce::XOptimizeRepository::GetRepository()) {}
XOptimizeService::~XOptimizeService() = default;

XOptimizeService& XOptimizeService::GetService()
{
    static XOptimizeService service;
    return service;
}

using qav::entity::produce::XOptimizeEntity;

void XOptimizeService::GetEntityByName(const QString& enterpriseId, const QString& projectName,
                                       const QString& batchName, const QString& name,
                                       qav::core::XResult<XOptimizeEntity>& result)
{
    // Set before the lookup, so the early return for an unknown batch reports failure.
    result.isResult = false;
    // The batch belongs to this caller and only its id is needed; the unique_ptr frees it on both
    // ways out.
    std::unique_ptr<qav::entity::produce::XBatchEntity> batch(
        XBatchService::GetService().GetEntityByProjectBatchName(enterpriseId, projectName, batchName));
    if (!batch) {
        result.info = qav::core::XInfo(qav::core::XLanguageContentType(10233));
        return;
    }
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("batch_id"), qav::core::XQPO_EQUAL, batch->GetId(), true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("name"), qav::core::XQPO_EQUAL, name, true));
    // One row from offset 0. No order is set, so among jobs of the same name in a batch the
    // database decides which one is returned.
    query.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(1);
    GetAll(query, result);
}

void XOptimizeService::QueryParam(const QList<XOptimizeEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // Has to outlive the setters and the rebuild below, hence a named local at the top.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using qav::entity::material::XMaterialPlanEntity;
    if (entities.isEmpty())
        return;
    if (params.contains(QStringLiteral("omp"))) {
        // The keys are copied because `params` is const. With "omp" and "mpo" given, the plans are
        // loaded with "omp" but without "mpo".
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("mpo"));
        qav::core::XRelationLoader::LoadToOne(
            entities, qav::service::material::XMaterialPlanService::GetService(), "material_plan_id", nested,
            [](XOptimizeEntity* job, XMaterialPlanEntity* plan) { job->SetMaterialPlanEntity(plan); });
    }
    // Read once for all jobs; the rebuild runs after the plans are set, so a job already has its
    // plan by then.
    const bool rebuild = params.contains(QStringLiteral("iod"));
    for (XOptimizeEntity* job : entities) {
        if (rebuild)
            job->InitOptimizeDataToList();
    }
    // Connecting comes last, so on a first load the changes made above do not reach OnIsOptimize.
    for (XOptimizeEntity* job : entities) {
        // A job loaded again keeps one connection: each change is answered once.
        QObject::connect(job, SIGNAL(SendChanged(qav::core::XBaseEntity*, QString, QVariant, QVariant)), job,
                         SLOT(OnIsOptimize(qav::core::XBaseEntity*, QString, QVariant, QVariant)), Qt::UniqueConnection);
    }
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XOptimizeEntity>;
