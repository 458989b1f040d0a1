// Repository of the enterprises.
#include "api_cpp/repository/customer/x_enterprise_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::customer::XEnterpriseEntity)

namespace qav::repository::customer {

XEnterpriseRepository::XEnterpriseRepository() = default;
XEnterpriseRepository::~XEnterpriseRepository() = default;

XEnterpriseRepository& XEnterpriseRepository::GetRepository()
{
    static XEnterpriseRepository repository;
    return repository;
}

} // namespace qav::repository::customer

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::customer::XEnterpriseEntity>;
