// Repository of the customers.
#pragma once
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_customer_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::customer::XCustomerEntity>;

namespace qav::repository::customer {

// Process-wide repository of XCustomerEntity; the generic members serve it.
class QAV_CORE_API XCustomerRepository : public qav::core::XBaseRepository<qav::entity::customer::XCustomerEntity>
{
public:
    ~XCustomerRepository() override;
    static XCustomerRepository& GetRepository();

private:
    XCustomerRepository();
};

} // namespace qav::repository::customer
