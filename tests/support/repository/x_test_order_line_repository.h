// Test fixture: the repository singleton of the test order lines.
#pragma once
#include "api_h/repository/x_base_repository.h"
#include "entity/x_test_order_line_entity.h"

namespace qav::test {

// Singleton repository of XTestOrderLineEntity; only the generic members.
class XTestOrderLineRepository : public qav::core::XBaseRepository<XTestOrderLineEntity>
{
public:
    ~XTestOrderLineRepository() override;
    static XTestOrderLineRepository& GetRepository();

private:
    XTestOrderLineRepository();
};

} // namespace qav::test
