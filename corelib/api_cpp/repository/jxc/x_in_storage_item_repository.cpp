// Repository of the stock-in lines.
#include "api_cpp/repository/jxc/x_in_storage_item_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XInStorageItemEntity)

namespace qav::repository::jxc {

XInStorageItemRepository::XInStorageItemRepository() = default;
XInStorageItemRepository::~XInStorageItemRepository() = default;

XInStorageItemRepository& XInStorageItemRepository::GetRepository()
{
    static XInStorageItemRepository repository;
    return repository;
}

} // namespace qav::repository::jxc
