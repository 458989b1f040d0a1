// The service singleton of the parameter values of door/window instances.
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/repository/doorwindow/x_door_window_param_value_repository.h"

namespace qav::service::doorwindow {

XDoorWindowParamValueService::XDoorWindowParamValueService() : XBaseService(qav::repository::doorwindow::XDoorWindowParamValueRepository::GetRepository()) {}
XDoorWindowParamValueService::~XDoorWindowParamValueService() = default;

XDoorWindowParamValueService& XDoorWindowParamValueService::GetService()
{
    static XDoorWindowParamValueService service;
    return service;
}

} // namespace qav::service::doorwindow
