// Service of the cost application lines.
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/repository/jxc/x_apply_cost_item_repository.h"

namespace qav::service::jxc {

XApplyCostItemService::XApplyCostItemService() : XBaseService(qav::repository::jxc::XApplyCostItemRepository::GetRepository()) {}
XApplyCostItemService::~XApplyCostItemService() = default;

XApplyCostItemService& XApplyCostItemService::GetService()
{
    static XApplyCostItemService service;
    return service;
}

} // namespace qav::service::jxc
