// Service of the customer order lines.
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/repository/jxc/x_jxc_order_item_repository.h"

namespace qav::service::jxc {

XJxcOrderItemService::XJxcOrderItemService() : XBaseService(qav::repository::jxc::XJxcOrderItemRepository::GetRepository()) {}
XJxcOrderItemService::~XJxcOrderItemService() = default;

XJxcOrderItemService& XJxcOrderItemService::GetService()
{
    static XJxcOrderItemService service;
    return service;
}

} // namespace qav::service::jxc
