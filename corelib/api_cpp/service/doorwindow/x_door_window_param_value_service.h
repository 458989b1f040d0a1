// The service singleton of the parameter values of door/window instances.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_door_window_param_value_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowParamValueEntity>;

namespace qav::service::doorwindow {

// The generic service of XDoorWindowParamValueEntity over XDoorWindowParamValueRepository.
class QAV_CORE_API XDoorWindowParamValueService : public qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowParamValueEntity>
{
public:
    ~XDoorWindowParamValueService() override;
    static XDoorWindowParamValueService& GetService();

private:
    XDoorWindowParamValueService();
};

} // namespace qav::service::doorwindow
