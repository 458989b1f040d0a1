// Service of the customer orders.
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/repository/jxc/x_jxc_order_repository.h"

namespace qav::service::jxc {

XJxcOrderService::XJxcOrderService() : XBaseService(qav::repository::jxc::XJxcOrderRepository::GetRepository()) {}
XJxcOrderService::~XJxcOrderService() = default;

XJxcOrderService& XJxcOrderService::GetService()
{
    static XJxcOrderService service;
    return service;
}

} // namespace qav::service::jxc
