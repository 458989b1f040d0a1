// Service of the approval records.
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_cpp/repository/jxc/x_examine_repository.h"

namespace qav::service::jxc {

XExamineService::XExamineService() : XBaseService(qav::repository::jxc::XExamineRepository::GetRepository()) {}
XExamineService::~XExamineService() = default;

XExamineService& XExamineService::GetService()
{
    static XExamineService service;
    return service;
}

} // namespace qav::service::jxc
