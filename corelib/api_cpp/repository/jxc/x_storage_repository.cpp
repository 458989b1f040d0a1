// Repository of the records of XStorageEntity.
#include "api_cpp/repository/jxc/x_storage_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XStorageEntity)

namespace qav::repository::jxc {

XStorageRepository::XStorageRepository() = default;
XStorageRepository::~XStorageRepository() = default;

XStorageRepository& XStorageRepository::GetRepository()
{
    static XStorageRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XStorageEntity>;
