// Service of the custom command strings of users.
#include "api_cpp/service/ui/x_str_command_users_service.h"
#include "api_cpp/repository/ui/x_str_command_users_repository.h"

namespace qav::service::ui {

XStrCommandUsersService::XStrCommandUsersService() : XBaseService(qav::repository::ui::XStrCommandUsersRepository::GetRepository()) {}
XStrCommandUsersService::~XStrCommandUsersService() = default;

XStrCommandUsersService& XStrCommandUsersService::GetService()
{
    static XStrCommandUsersService service;
    return service;
}

} // namespace qav::service::ui
