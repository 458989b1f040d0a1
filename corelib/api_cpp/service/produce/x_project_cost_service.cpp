// The service singleton of XProjectCostEntity.
#include "api_cpp/service/produce/x_project_cost_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/produce/x_project_cost_repository.h"

namespace qav::service::produce {

XProjectCostService::XProjectCostService() : XBaseService(qav::repository::produce::XProjectCostRepository::GetRepository()) {}
XProjectCostService::~XProjectCostService() = default;

XProjectCostService& XProjectCostService::GetService()
{
    static XProjectCostService service;
    return service;
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XProjectCostEntity>;
