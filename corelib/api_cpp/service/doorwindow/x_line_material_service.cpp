// Service of the profile bars placed in window types.
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/repository/doorwindow/x_line_material_repository.h"

namespace qav::service::doorwindow {

XLineMaterialService::XLineMaterialService() : XBaseService(qav::repository::doorwindow::XLineMaterialRepository::GetRepository()) {}
XLineMaterialService::~XLineMaterialService() = default;

XLineMaterialService& XLineMaterialService::GetService()
{
    static XLineMaterialService service;
    return service;
}

} // namespace qav::service::doorwindow
