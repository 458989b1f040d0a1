// The service singleton of the bar optimisation jobs.
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/repository/produce/x_optimize_repository.h"

namespace qav::service::produce {

XOptimizeService::XOptimizeService() : XBaseService(qav::repository::produce::XOptimizeRepository::GetRepository()) {}
XOptimizeService::~XOptimizeService() = default;

XOptimizeService& XOptimizeService::GetService()
{
    static XOptimizeService service;
    return service;
}

} // namespace qav::service::produce
