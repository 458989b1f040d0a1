// Test fixture: the service singleton of the test orders.
#include "service/x_test_order_service.h"
#include "api_h/service/x_base_service.h"
#include "repository/x_test_order_repository.h"

namespace qav::test {

XTestOrderService::XTestOrderService() : XBaseService(XTestOrderRepository::GetRepository()) {}
XTestOrderService::~XTestOrderService() = default;

XTestOrderService& XTestOrderService::GetService()
{
    static XTestOrderService service;
    return service;
}

} // namespace qav::test

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::test::XTestOrderEntity>;
