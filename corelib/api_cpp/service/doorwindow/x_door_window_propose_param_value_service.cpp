// The service singleton of XDoorWindowProposeParamValueEntity.
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_door_window_propose_param_value_repository.h"

namespace qav::service::doorwindow {

XDoorWindowProposeParamValueService::XDoorWindowProposeParamValueService() : XBaseService(qav::repository::doorwindow::XDoorWindowProposeParamValueRepository::GetRepository()) {}
XDoorWindowProposeParamValueService::~XDoorWindowProposeParamValueService() = default;

XDoorWindowProposeParamValueService& XDoorWindowProposeParamValueService::GetService()
{
    static XDoorWindowProposeParamValueService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowProposeParamValueEntity>;
