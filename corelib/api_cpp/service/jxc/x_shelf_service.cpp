// Service of the records of XShelfEntity.
#include "api_cpp/service/jxc/x_shelf_service.h"
#include "api_cpp/repository/jxc/x_shelf_repository.h"

namespace qav::service::jxc {

XShelfService::XShelfService() : XBaseService(qav::repository::jxc::XShelfRepository::GetRepository()) {}
XShelfService::~XShelfService() = default;

XShelfService& XShelfService::GetService()
{
    static XShelfService service;
    return service;
}

} // namespace qav::service::jxc
