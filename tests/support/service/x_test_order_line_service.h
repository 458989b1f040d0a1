// Test fixture: the service singleton of the test order lines.
#pragma once
#include "api_h/service/x_base_service_decl.h"
#include "entity/x_test_order_line_entity.h"

// Compiled once, in x_test_order_line_service.cpp.
extern template class qav::core::XBaseService<qav::test::XTestOrderLineEntity>;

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
