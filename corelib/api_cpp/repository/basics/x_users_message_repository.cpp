// Repository of the user messages.
#include "api_cpp/repository/basics/x_users_message_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::basics::XUsersMessageEntity)

namespace qav::repository::basics {

XUsersMessageRepository::XUsersMessageRepository() = default;
XUsersMessageRepository::~XUsersMessageRepository() = default;

XUsersMessageRepository& XUsersMessageRepository::GetRepository()
{
    static XUsersMessageRepository repository;
    return repository;
}

} // namespace qav::repository::basics
