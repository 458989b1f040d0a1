// Test fixture: the repository singleton of the test order lines.
#pragma once
#include "api_h/repository/x_base_repository_decl.h"
#include "entity/x_test_order_line_entity.h"

// Compiled once, in x_test_order_line_repository.cpp.
extern template class qav::core::XBaseRepository<qav::test::XTestOrderLineEntity>;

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
