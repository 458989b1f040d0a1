// The service singleton of the door/window instances.
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/repository/doorwindow/x_door_window_repository.h"

namespace qav::service::doorwindow {

XDoorWindowService::XDoorWindowService() : XBaseService(qav::repository::doorwindow::XDoorWindowRepository::GetRepository()) {}
XDoorWindowService::~XDoorWindowService() = default;

XDoorWindowService& XDoorWindowService::GetService()
{
    static XDoorWindowService service;
    return service;
}

} // namespace qav::service::doorwindow
