// The service singleton of XProjectParamEntity.
#include "api_cpp/service/produce/x_project_param_service.h"
#include "api_cpp/repository/produce/x_project_param_repository.h"

namespace qav::service::produce {

XProjectParamService::XProjectParamService() : XBaseService(qav::repository::produce::XProjectParamRepository::GetRepository()) {}
XProjectParamService::~XProjectParamService() = default;

XProjectParamService& XProjectParamService::GetService()
{
    static XProjectParamService service;
    return service;
}

} // namespace qav::service::produce
