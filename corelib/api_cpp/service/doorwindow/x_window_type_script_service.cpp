// The service singleton of the window-type scripts.
#include "api_cpp/service/doorwindow/x_window_type_script_service.h"
#include "api_cpp/repository/doorwindow/x_window_type_script_repository.h"

namespace qav::service::doorwindow {

XWindowTypeScriptService::XWindowTypeScriptService()
    : XBaseService(qav::repository::doorwindow::XWindowTypeScriptRepository::GetRepository())
{
}

XWindowTypeScriptService::~XWindowTypeScriptService() = default;

XWindowTypeScriptService& XWindowTypeScriptService::GetService()
{
    static XWindowTypeScriptService service;
    return service;
}

} // namespace qav::service::doorwindow
