// Repository of the stock-out documents.
#include "api_cpp/repository/jxc/x_out_storage_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XOutStorageEntity)

namespace qav::repository::jxc {

XOutStorageRepository::XOutStorageRepository() = default;
XOutStorageRepository::~XOutStorageRepository() = default;

XOutStorageRepository& XOutStorageRepository::GetRepository()
{
    static XOutStorageRepository repository;
    return repository;
}

} // namespace qav::repository::jxc
