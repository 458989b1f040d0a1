// The service singleton of the offcut rows of sheet optimisation jobs.
#include "api_cpp/service/produce/x_optimize_slab_oddments_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/produce/x_optimize_slab_oddments_repository.h"

namespace qav::service::produce {

XOptimizeSlabOddmentsService::XOptimizeSlabOddmentsService() : XBaseService(qav::repository::produce::XOptimizeSlabOddmentsRepository::GetRepository()) {}
XOptimizeSlabOddmentsService::~XOptimizeSlabOddmentsService() = default;

XOptimizeSlabOddmentsService& XOptimizeSlabOddmentsService::GetService()
{
    static XOptimizeSlabOddmentsService service;
    return service;
}

bool XOptimizeSlabOddmentsService::RemoveByOptimizeSlabId(const QString& optimizeSlabId, qav::core::XInfo& info)
{
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("optimize_slab_id"), qav::core::XQPO_EQUAL, optimizeSlabId, true));
    return Remove(query, false, info);
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XOptimizeSlabOddmentsEntity>;
