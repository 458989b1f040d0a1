// Service of the approval parameters of grants.
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/repository/basics/x_privileges_param_repository.h"

namespace qav::service::basics {

XPrivilegesParamService::XPrivilegesParamService() : XBaseService(qav::repository::basics::XPrivilegesParamRepository::GetRepository()) {}
XPrivilegesParamService::~XPrivilegesParamService() = default;

XPrivilegesParamService& XPrivilegesParamService::GetService()
{
    static XPrivilegesParamService service;
    return service;
}

} // namespace qav::service::basics
