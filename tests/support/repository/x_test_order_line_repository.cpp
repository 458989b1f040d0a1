// Test fixture: the repository singleton of the test order lines.
#include "repository/x_test_order_line_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::test::XTestOrderLineEntity)

namespace qav::test {

XTestOrderLineRepository::XTestOrderLineRepository() = default;
XTestOrderLineRepository::~XTestOrderLineRepository() = default;

XTestOrderLineRepository& XTestOrderLineRepository::GetRepository()
{
    static XTestOrderLineRepository repository;
    return repository;
}

} // namespace qav::test

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::test::XTestOrderLineEntity>;
