// Service of the users.
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/repository/basics/x_users_repository.h"

namespace qav::service::basics {

XUsersService::XUsersService() : XBaseService(qav::repository::basics::XUsersRepository::GetRepository()) {}
XUsersService::~XUsersService() = default;

XUsersService& XUsersService::GetService()
{
    static XUsersService service;
    return service;
}

} // namespace qav::service::basics
