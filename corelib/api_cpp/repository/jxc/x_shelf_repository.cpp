// Repository of the records of XShelfEntity.
#include "api_cpp/repository/jxc/x_shelf_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XShelfEntity)

namespace qav::repository::jxc {

XShelfRepository::XShelfRepository() = default;
XShelfRepository::~XShelfRepository() = default;

XShelfRepository& XShelfRepository::GetRepository()
{
    static XShelfRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XShelfEntity>;
