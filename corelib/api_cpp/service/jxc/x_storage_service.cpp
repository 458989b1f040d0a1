// Service of the records of XStorageEntity.
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/repository/jxc/x_storage_repository.h"

namespace qav::service::jxc {

XStorageService::XStorageService() : XBaseService(qav::repository::jxc::XStorageRepository::GetRepository()) {}
XStorageService::~XStorageService() = default;

XStorageService& XStorageService::GetService()
{
    static XStorageService service;
    return service;
}

} // namespace qav::service::jxc
