// Service of the records of XDoorWindowImgEntity.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::doorwindow {

// Process-wide service of XDoorWindowImgEntity; so far its generic finders and writes.
class QAV_CORE_API XDoorWindowImgService : public qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowImgEntity>
{
public:
    ~XDoorWindowImgService() override;
    static XDoorWindowImgService& GetService();

private:
    XDoorWindowImgService();
};

} // namespace qav::service::doorwindow
