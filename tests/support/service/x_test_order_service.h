// Test fixture: the service singleton of the test orders.
#pragma once
#include "api_h/service/x_base_service.h"
#include "entity/x_test_order_entity.h"

namespace qav::test {

// Singleton service of XTestOrderEntity over XTestOrderRepository.
class XTestOrderService : public qav::core::XBaseService<XTestOrderEntity>
{
public:
    ~XTestOrderService() override;
    static XTestOrderService& GetService();

private:
    XTestOrderService();
};

} // namespace qav::test
