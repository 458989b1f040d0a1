// Repository of the custom command strings of users.
#include "api_cpp/repository/ui/x_str_command_users_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::ui::XStrCommandUsersEntity)

namespace qav::repository::ui {

XStrCommandUsersRepository::XStrCommandUsersRepository() = default;
XStrCommandUsersRepository::~XStrCommandUsersRepository() = default;

XStrCommandUsersRepository& XStrCommandUsersRepository::GetRepository()
{
    static XStrCommandUsersRepository repository;
    return repository;
}

} // namespace qav::repository::ui

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::ui::XStrCommandUsersEntity>;
