// Service of the roles.
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/repository/basics/x_role_repository.h"

namespace qav::service::basics {

XRoleService::XRoleService() : XBaseService(qav::repository::basics::XRoleRepository::GetRepository()) {}
XRoleService::~XRoleService() = default;

XRoleService& XRoleService::GetService()
{
    static XRoleService service;
    return service;
}

} // namespace qav::service::basics
