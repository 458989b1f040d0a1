// Service of the records of XDoorWindowImgEntity.
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/repository/doorwindow/x_door_window_img_repository.h"

namespace qav::service::doorwindow {

XDoorWindowImgService::XDoorWindowImgService() : XBaseService(qav::repository::doorwindow::XDoorWindowImgRepository::GetRepository()) {}
XDoorWindowImgService::~XDoorWindowImgService() = default;

XDoorWindowImgService& XDoorWindowImgService::GetService()
{
    static XDoorWindowImgService service;
    return service;
}

} // namespace qav::service::doorwindow
