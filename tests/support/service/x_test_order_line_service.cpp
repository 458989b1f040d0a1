// Test fixture: the service singleton of the test order lines.
#include "service/x_test_order_line_service.h"
#include "api_h/service/x_base_service.h"
#include "repository/x_test_order_line_repository.h"

namespace qav::test {

XTestOrderLineService::XTestOrderLineService() : XBaseService(XTestOrderLineRepository::GetRepository()) {}
XTestOrderLineService::~XTestOrderLineService() = default;

XTestOrderLineService& XTestOrderLineService::GetService()
{
    static XTestOrderLineService service;
    return service;
}

} // namespace qav::test

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::test::XTestOrderLineEntity>;
