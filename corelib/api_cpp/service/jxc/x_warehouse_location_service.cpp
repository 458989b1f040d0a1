// Service of the warehouse locations.
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_cpp/repository/jxc/x_warehouse_location_repository.h"

namespace qav::service::jxc {

XWarehouseLocationService::XWarehouseLocationService() : XBaseService(qav::repository::jxc::XWarehouseLocationRepository::GetRepository()) {}
XWarehouseLocationService::~XWarehouseLocationService() = default;

XWarehouseLocationService& XWarehouseLocationService::GetService()
{
    static XWarehouseLocationService service;
    return service;
}

} // namespace qav::service::jxc
