// Repository singleton of XEngineeringEntity.
#include "api_cpp/repository/customer/x_engineering_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::customer::XEngineeringEntity)

namespace qav::repository::customer {

XEngineeringRepository::XEngineeringRepository() = default;
XEngineeringRepository::~XEngineeringRepository() = default;

XEngineeringRepository& XEngineeringRepository::GetRepository()
{
    static XEngineeringRepository repository;
    return repository;
}

} // namespace qav::repository::customer

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::customer::XEngineeringEntity>;
