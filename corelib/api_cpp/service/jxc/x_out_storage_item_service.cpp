// Service of the stock-out lines.
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/repository/jxc/x_out_storage_item_repository.h"

namespace qav::service::jxc {

XOutStorageItemService::XOutStorageItemService() : XBaseService(qav::repository::jxc::XOutStorageItemRepository::GetRepository()) {}
XOutStorageItemService::~XOutStorageItemService() = default;

XOutStorageItemService& XOutStorageItemService::GetService()
{
    static XOutStorageItemService service;
    return service;
}

} // namespace qav::service::jxc
