// Repository of the users.
#include "api_cpp/repository/basics/x_users_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::basics::XUsersEntity)

namespace qav::repository::basics {

XUsersRepository::XUsersRepository() = default;
XUsersRepository::~XUsersRepository() = default;

XUsersRepository& XUsersRepository::GetRepository()
{
    static XUsersRepository repository;
    return repository;
}

} // namespace qav::repository::basics
