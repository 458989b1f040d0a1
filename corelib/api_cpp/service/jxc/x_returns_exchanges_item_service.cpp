// Service of the returns-and-exchanges lines.
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_returns_exchanges_item_repository.h"

namespace qav::service::jxc {

XReturnsExchangesItemService::XReturnsExchangesItemService() : XBaseService(qav::repository::jxc::XReturnsExchangesItemRepository::GetRepository()) {}
XReturnsExchangesItemService::~XReturnsExchangesItemService() = default;

XReturnsExchangesItemService& XReturnsExchangesItemService::GetService()
{
    static XReturnsExchangesItemService service;
    return service;
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XReturnsExchangesItemEntity>;
