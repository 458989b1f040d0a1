// Repository of the user messages.
#include "api_cpp/repository/basics/x_users_message_repository.h"
#include "api_h/repository/x_base_repository.h"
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

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::basics::XUsersMessageEntity>;
