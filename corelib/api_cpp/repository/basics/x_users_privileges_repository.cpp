// Repository of the privileges granted directly to users.
#include "api_cpp/repository/basics/x_users_privileges_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::basics::XUsersPrivilegesEntity)

namespace qav::repository::basics {

XUsersPrivilegesRepository::XUsersPrivilegesRepository() = default;
XUsersPrivilegesRepository::~XUsersPrivilegesRepository() = default;

XUsersPrivilegesRepository& XUsersPrivilegesRepository::GetRepository()
{
    static XUsersPrivilegesRepository repository;
    return repository;
}

} // namespace qav::repository::basics

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::basics::XUsersPrivilegesEntity>;
