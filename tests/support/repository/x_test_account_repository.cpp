// Test fixture: the repository singleton of the test accounts.
#include "repository/x_test_account_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::test::XTestAccountEntity)

namespace qav::test {

XTestAccountRepository::XTestAccountRepository() = default;
XTestAccountRepository::~XTestAccountRepository() = default;

XTestAccountRepository& XTestAccountRepository::GetRepository()
{
    static XTestAccountRepository repository;
    return repository;
}

} // namespace qav::test

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::test::XTestAccountEntity>;
