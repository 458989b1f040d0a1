// Repository of the stock-in lines.
#include "api_cpp/repository/jxc/x_in_storage_item_repository.h"
#include "api_h/repository/x_base_repository.h"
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

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XInStorageItemEntity>;
