// Test fixture: the service singleton of the test accounts.
#pragma once
#include "api_h/service/x_base_service_decl.h"
#include "entity/x_test_account_entity.h"

// Compiled once, in x_test_account_service.cpp.
extern template class qav::core::XBaseService<qav::test::XTestAccountEntity>;

namespace qav::test {

// Singleton service of XTestAccountEntity over XTestAccountRepository.
class XTestAccountService : public qav::core::XBaseService<XTestAccountEntity>
{
public:
    ~XTestAccountService() override;
    static XTestAccountService& GetService();

private:
    XTestAccountService();
};

} // namespace qav::test
