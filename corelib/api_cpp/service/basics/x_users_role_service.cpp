// Service of the links of users to roles.
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/repository/basics/x_users_role_repository.h"

namespace qav::service::basics {

XUsersRoleService::XUsersRoleService() : XBaseService(qav::repository::basics::XUsersRoleRepository::GetRepository()) {}
XUsersRoleService::~XUsersRoleService() = default;

XUsersRoleService& XUsersRoleService::GetService()
{
    static XUsersRoleService service;
    return service;
}

} // namespace qav::service::basics
