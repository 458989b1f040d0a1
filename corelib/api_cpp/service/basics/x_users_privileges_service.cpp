// Service of the privileges granted directly to users.
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "api_cpp/repository/basics/x_users_privileges_repository.h"

namespace qav::service::basics {

XUsersPrivilegesService::XUsersPrivilegesService() : XBaseService(qav::repository::basics::XUsersPrivilegesRepository::GetRepository()) {}
XUsersPrivilegesService::~XUsersPrivilegesService() = default;

XUsersPrivilegesService& XUsersPrivilegesService::GetService()
{
    static XUsersPrivilegesService service;
    return service;
}

} // namespace qav::service::basics
