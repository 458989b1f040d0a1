// The service singleton of the sheet optimisation jobs.
#include "api_cpp/service/produce/x_optimize_slab_service.h"
#include "api_cpp/repository/produce/x_optimize_slab_repository.h"

namespace qav::service::produce {

XOptimizeSlabService::XOptimizeSlabService() : XBaseService(qav::repository::produce::XOptimizeSlabRepository::GetRepository()) {}
XOptimizeSlabService::~XOptimizeSlabService() = default;

XOptimizeSlabService& XOptimizeSlabService::GetService()
{
    static XOptimizeSlabService service;
    return service;
}

} // namespace qav::service::produce
