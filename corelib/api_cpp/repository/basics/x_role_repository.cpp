// Repository of the roles.
#include "api_cpp/repository/basics/x_role_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::basics::XRoleEntity)

namespace qav::repository::basics {

XRoleRepository::XRoleRepository() = default;
XRoleRepository::~XRoleRepository() = default;

XRoleRepository& XRoleRepository::GetRepository()
{
    static XRoleRepository repository;
    return repository;
}

} // namespace qav::repository::basics

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::basics::XRoleEntity>;
