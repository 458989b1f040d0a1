// Service of the stock-in documents.
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/repository/jxc/x_in_storage_repository.h"

namespace qav::service::jxc {

XInStorageService::XInStorageService() : XBaseService(qav::repository::jxc::XInStorageRepository::GetRepository()) {}
XInStorageService::~XInStorageService() = default;

XInStorageService& XInStorageService::GetService()
{
    static XInStorageService service;
    return service;
}

} // namespace qav::service::jxc
