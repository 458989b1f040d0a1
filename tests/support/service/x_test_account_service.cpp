// Test fixture: the service singleton of the test accounts.
#include "service/x_test_account_service.h"
#include "api_h/service/x_base_service.h"
#include "repository/x_test_account_repository.h"

namespace qav::test {

XTestAccountService::XTestAccountService() : XBaseService(XTestAccountRepository::GetRepository()) {}
XTestAccountService::~XTestAccountService() = default;

XTestAccountService& XTestAccountService::GetService()
{
    static XTestAccountService service;
    return service;
}

} // namespace qav::test

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::test::XTestAccountEntity>;
