// Repository of the roles.
#include "api_cpp/repository/basics/x_role_repository.h"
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
