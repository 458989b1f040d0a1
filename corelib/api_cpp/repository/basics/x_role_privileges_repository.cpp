// Repository of the privileges granted to roles.
#include "api_cpp/repository/basics/x_role_privileges_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::basics::XRolePrivilegesEntity)

namespace qav::repository::basics {

XRolePrivilegesRepository::XRolePrivilegesRepository() = default;
XRolePrivilegesRepository::~XRolePrivilegesRepository() = default;

XRolePrivilegesRepository& XRolePrivilegesRepository::GetRepository()
{
    static XRolePrivilegesRepository repository;
    return repository;
}

} // namespace qav::repository::basics

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::basics::XRolePrivilegesEntity>;
