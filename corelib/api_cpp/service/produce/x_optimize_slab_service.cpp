// The service singleton of the sheet optimisation jobs.
#include "api_cpp/service/produce/x_optimize_slab_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_oddments_entity.h"
#include "api_cpp/repository/produce/x_optimize_slab_repository.h"
#include "api_cpp/service/produce/x_optimize_slab_demand_service.h"
#include "api_cpp/service/produce/x_optimize_slab_oddments_service.h"
#include "api_cpp/tool/optimize/x_slab_optimize.h"

namespace qav::service::produce {

// Reads a sheet optimisation job together with its rows and stores an optimiser's input as a new
// job. GetEntity joins the job with rows fetched from the demand and offcut services by the job's
// id. SaveOptimize goes the other way: it builds the job and its rows in memory and leaves the
// writing to the job's own Save.
XOptimizeSlabService::XOptimizeSlabService() : XBaseService(qav::repository::produce::XOptimizeSlabRepository::GetRepository()) {}
XOptimizeSlabService::~XOptimizeSlabService() = default;

XOptimizeSlabService& XOptimizeSlabService::GetService()
{
    static XOptimizeSlabService service;
    return service;
}

using qav::entity::produce::XOptimizeSlabDemandEntity;
using qav::entity::produce::XOptimizeSlabEntity;
using qav::entity::produce::XOptimizeSlabOddmentsEntity;

XOptimizeSlabEntity* XOptimizeSlabService::GetEntity(const QString& id)
{
    XOptimizeSlabEntity* job = Get(id);
    if (!job)
        return nullptr;
    // Each row type is fetched by its own query, so loading a job takes two further calls once it
    // is found.
    job->SetDemandList(XOptimizeSlabDemandService::GetService().GetAll(QStringLiteral("optimize_slab_id"), job->GetId()));
    job->SetOddmentsList(
        XOptimizeSlabOddmentsService::GetService().GetAll(QStringLiteral("optimize_slab_id"), job->GetId()));
    return job;
}

bool XOptimizeSlabService::SaveOptimize(qav::core::optimize::XSlabOptimize* optimize, const QString& enterpriseId,
                                        QString* newId)
{
    // For callers that need no error text; the details end with this local.
    qav::core::XInfo info;
    return SaveOptimize(optimize, enterpriseId, newId, info);
}

bool XOptimizeSlabService::SaveOptimize(qav::core::optimize::XSlabOptimize* optimize, const QString& enterpriseId,
                                        QString* newId, qav::core::XInfo& info)
{
    // Returns before `info` or `newId` is touched, so a caller sees no message for a null
    // optimiser.
    if (!optimize)
        return false;
    const QSize& sheet = optimize->GetSourceMaterialSize();
    // The job lives on the stack and is gone after the call; a caller who wants it back loads it
    // through the id in `newId`.
    XOptimizeSlabEntity job(enterpriseId, optimize->GetName(), sheet.width(), sheet.height(), optimize->GetKerfWidth(),
                            optimize->GetIsOdd(), optimize->GetIsRotate());
    // Rows take the job's id here, before Save, so the id must exist from construction on. Each
    // item becomes one row carrying its amount: 600 x 400 with amount 5 gives one row, not five.
    for (const qav::core::optimize::XSlabItem& item : optimize->GetDemandList())
        job.AppendDemand(new XOptimizeSlabDemandEntity(job.GetId(), item.GetWidth(), item.GetHeight(), item.GetAmound()));
    for (const qav::core::optimize::XSlabItem& item : optimize->GetOddmentsList())
        job.AppendOddments(
            new XOptimizeSlabOddmentsEntity(job.GetId(), item.GetWidth(), item.GetHeight(), item.GetAmound()));
    // The job's own Save writes it and its rows in one transaction and rolls back on a failure.
    if (!job.Save(info))
        return false;
    // Written only after a successful Save; on failure the caller's string keeps its former value.
    if (newId)
        *newId = job.GetId();
    return true;
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XOptimizeSlabEntity>;
