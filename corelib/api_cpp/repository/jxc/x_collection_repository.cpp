// Repository of the collections.
#include "api_cpp/repository/jxc/x_collection_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XCollectionEntity)

namespace qav::repository::jxc {

XCollectionRepository::XCollectionRepository() = default;
XCollectionRepository::~XCollectionRepository() = default;

XCollectionRepository& XCollectionRepository::GetRepository()
{
    static XCollectionRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XCollectionEntity>;
