// The service singleton of the door/window instances.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// The generic service of XDoorWindowEntity over XDoorWindowRepository.
class QAV_CORE_API XDoorWindowService : public qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowEntity>
{
public:
    ~XDoorWindowService() override;
    static XDoorWindowService& GetService();

private:
    XDoorWindowService();
};

} // namespace qav::service::doorwindow
