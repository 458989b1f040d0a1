// The service singleton of the window types.
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/repository/doorwindow/x_window_type_repository.h"

namespace qav::service::doorwindow {

XWindowTypeService::XWindowTypeService() : XBaseService(qav::repository::doorwindow::XWindowTypeRepository::GetRepository()) {}
XWindowTypeService::~XWindowTypeService() = default;

XWindowTypeService& XWindowTypeService::GetService()
{
    static XWindowTypeService service;
    return service;
}

} // namespace qav::service::doorwindow
