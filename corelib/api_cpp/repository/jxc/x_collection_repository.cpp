// Repository of the collections.
#include "api_cpp/repository/jxc/x_collection_repository.h"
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
