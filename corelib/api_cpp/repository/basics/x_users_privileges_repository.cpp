// Repository of the privileges granted directly to users.
#include "api_cpp/repository/basics/x_users_privileges_repository.h"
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
