// Test fixture: the service singleton of the test orders.
#pragma once
#include "api_h/service/x_base_service_decl.h"
#include "entity/x_test_order_entity.h"

// Compiled once, in x_test_order_service.cpp.
extern template class qav::core::XBaseService<qav::test::XTestOrderEntity>;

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
