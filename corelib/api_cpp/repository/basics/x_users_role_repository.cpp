// Repository of the links of users to roles.
#include "api_cpp/repository/basics/x_users_role_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::basics::XUsersRoleEntity)

namespace qav::repository::basics {

XUsersRoleRepository::XUsersRoleRepository() = default;
XUsersRoleRepository::~XUsersRoleRepository() = default;

XUsersRoleRepository& XUsersRoleRepository::GetRepository()
{
    static XUsersRoleRepository repository;
    return repository;
}

} // namespace qav::repository::basics
