// Service singleton of XProjectEntity.
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/repository/customer/x_project_repository.h"

namespace qav::service::customer {

XProjectService::XProjectService() : XBaseService(qav::repository::customer::XProjectRepository::GetRepository()) {}
XProjectService::~XProjectService() = default;

XProjectService& XProjectService::GetService()
{
    static XProjectService service;
    return service;
}

} // namespace qav::service::customer
