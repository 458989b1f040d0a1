// Service of the users' to-do tasks.
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/repository/jxc/x_task_flow_repository.h"

namespace qav::service::jxc {

XTaskFlowService::XTaskFlowService() : XBaseService(qav::repository::jxc::XTaskFlowRepository::GetRepository()) {}
XTaskFlowService::~XTaskFlowService() = default;

XTaskFlowService& XTaskFlowService::GetService()
{
    static XTaskFlowService service;
    return service;
}

} // namespace qav::service::jxc
