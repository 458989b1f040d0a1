// Service of the privileges granted to roles.
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_cpp/repository/basics/x_role_privileges_repository.h"

namespace qav::service::basics {

XRolePrivilegesService::XRolePrivilegesService() : XBaseService(qav::repository::basics::XRolePrivilegesRepository::GetRepository()) {}
XRolePrivilegesService::~XRolePrivilegesService() = default;

XRolePrivilegesService& XRolePrivilegesService::GetService()
{
    static XRolePrivilegesService service;
    return service;
}

} // namespace qav::service::basics
