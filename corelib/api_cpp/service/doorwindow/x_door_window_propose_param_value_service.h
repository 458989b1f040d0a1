// The service singleton of XDoorWindowProposeParamValueEntity.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_door_window_propose_param_value_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowProposeParamValueEntity>;

namespace qav::service::doorwindow {

// The generic service of XDoorWindowProposeParamValueEntity over XDoorWindowProposeParamValueRepository.
class QAV_CORE_API XDoorWindowProposeParamValueService : public qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowProposeParamValueEntity>
{
public:
    ~XDoorWindowProposeParamValueService() override;
    static XDoorWindowProposeParamValueService& GetService();

private:
    XDoorWindowProposeParamValueService();
};

} // namespace qav::service::doorwindow
