// Repository of the records of XStorageEntity.
#include "api_cpp/repository/jxc/x_storage_repository.h"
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
