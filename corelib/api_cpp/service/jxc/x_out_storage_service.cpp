// Service of the stock-out documents.
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/repository/jxc/x_out_storage_repository.h"

namespace qav::service::jxc {

XOutStorageService::XOutStorageService() : XBaseService(qav::repository::jxc::XOutStorageRepository::GetRepository()) {}
XOutStorageService::~XOutStorageService() = default;

XOutStorageService& XOutStorageService::GetService()
{
    static XOutStorageService service;
    return service;
}

} // namespace qav::service::jxc
