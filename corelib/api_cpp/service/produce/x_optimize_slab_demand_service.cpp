// The service singleton of the demand rows of sheet optimisation jobs.
#include "api_cpp/service/produce/x_optimize_slab_demand_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/produce/x_optimize_slab_demand_repository.h"

namespace qav::service::produce {

XOptimizeSlabDemandService::XOptimizeSlabDemandService() : XBaseService(qav::repository::produce::XOptimizeSlabDemandRepository::GetRepository()) {}
XOptimizeSlabDemandService::~XOptimizeSlabDemandService() = default;

XOptimizeSlabDemandService& XOptimizeSlabDemandService::GetService()
{
    static XOptimizeSlabDemandService service;
    return service;
}

bool XOptimizeSlabDemandService::RemoveByOptimizeSlabId(const QString& optimizeSlabId, qav::core::XInfo& info)
{
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("optimize_slab_id"), qav::core::XQPO_EQUAL, optimizeSlabId, true));
    return Remove(query, false, info);
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XOptimizeSlabDemandEntity>;
