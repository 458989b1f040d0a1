// Service of the cost applications.
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"

namespace qav::service::jxc {

XApplyCostService::XApplyCostService() : XBaseService(qav::repository::jxc::XApplyCostRepository::GetRepository()) {}
XApplyCostService::~XApplyCostService() = default;

XApplyCostService& XApplyCostService::GetService()
{
    static XApplyCostService service;
    return service;
}

} // namespace qav::service::jxc
