// Repository of the customers.
#include "api_cpp/repository/customer/x_customer_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::customer::XCustomerEntity)

namespace qav::repository::customer {

XCustomerRepository::XCustomerRepository() = default;
XCustomerRepository::~XCustomerRepository() = default;

XCustomerRepository& XCustomerRepository::GetRepository()
{
    static XCustomerRepository repository;
    return repository;
}

} // namespace qav::repository::customer

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::customer::XCustomerEntity>;
