// Service of the door/window brands.
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/repository/doorwindow/x_door_window_brand_repository.h"

namespace qav::service::doorwindow {

XDoorWindowBrandService::XDoorWindowBrandService() : XBaseService(qav::repository::doorwindow::XDoorWindowBrandRepository::GetRepository()) {}
XDoorWindowBrandService::~XDoorWindowBrandService() = default;

XDoorWindowBrandService& XDoorWindowBrandService::GetService()
{
    static XDoorWindowBrandService service;
    return service;
}

} // namespace qav::service::doorwindow
