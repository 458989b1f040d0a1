// Repository of the stock-in documents.
#include "api_cpp/repository/jxc/x_in_storage_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XInStorageEntity)

namespace qav::repository::jxc {

XInStorageRepository::XInStorageRepository() = default;
XInStorageRepository::~XInStorageRepository() = default;

XInStorageRepository& XInStorageRepository::GetRepository()
{
    static XInStorageRepository repository;
    return repository;
}

} // namespace qav::repository::jxc
