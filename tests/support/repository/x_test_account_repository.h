// Test fixture: the repository singleton of the test accounts.
#pragma once
#include "api_h/repository/x_base_repository_decl.h"
#include "entity/x_test_account_entity.h"

// Compiled once, in x_test_account_repository.cpp.
extern template class qav::core::XBaseRepository<qav::test::XTestAccountEntity>;

namespace qav::test {

// Singleton repository of XTestAccountEntity; only the generic members.
class XTestAccountRepository : public qav::core::XBaseRepository<XTestAccountEntity>
{
public:
    ~XTestAccountRepository() override;
    static XTestAccountRepository& GetRepository();

private:
    XTestAccountRepository();
};

} // namespace qav::test
