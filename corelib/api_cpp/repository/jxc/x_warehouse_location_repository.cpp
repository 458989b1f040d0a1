// Repository of the warehouse locations.
#include "api_cpp/repository/jxc/x_warehouse_location_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XWarehouseLocationEntity)

namespace qav::repository::jxc {

XWarehouseLocationRepository::XWarehouseLocationRepository() = default;
XWarehouseLocationRepository::~XWarehouseLocationRepository() = default;

XWarehouseLocationRepository& XWarehouseLocationRepository::GetRepository()
{
    static XWarehouseLocationRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XWarehouseLocationEntity>;
