// Test fixture: the service singleton of the test order lines.
#pragma once
#include "api_h/service/x_base_service.h"
#include "entity/x_test_order_line_entity.h"

namespace qav::test {

// Singleton service of XTestOrderLineEntity over XTestOrderLineRepository.
class XTestOrderLineService : public qav::core::XBaseService<XTestOrderLineEntity>
{
public:
    ~XTestOrderLineService() override;
    static XTestOrderLineService& GetService();

private:
    XTestOrderLineService();
};

} // namespace qav::test
