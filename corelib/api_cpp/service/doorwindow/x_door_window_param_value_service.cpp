// The service singleton of the parameter values of door/window instances.
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_h/service/x_base_service.h"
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

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowParamValueEntity>;
