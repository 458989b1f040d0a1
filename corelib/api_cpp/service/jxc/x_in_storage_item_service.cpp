// Service of the stock-in lines.
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/repository/jxc/x_in_storage_item_repository.h"

namespace qav::service::jxc {

XInStorageItemService::XInStorageItemService() : XBaseService(qav::repository::jxc::XInStorageItemRepository::GetRepository()) {}
XInStorageItemService::~XInStorageItemService() = default;

XInStorageItemService& XInStorageItemService::GetService()
{
    static XInStorageItemService service;
    return service;
}

} // namespace qav::service::jxc
