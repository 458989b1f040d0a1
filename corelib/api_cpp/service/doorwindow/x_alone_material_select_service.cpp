// Service of the alone material selections of door/window instances.
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"
#include "api_cpp/repository/doorwindow/x_alone_material_select_repository.h"

namespace qav::service::doorwindow {

XAloneMaterialSelectService::XAloneMaterialSelectService() : XBaseService(qav::repository::doorwindow::XAloneMaterialSelectRepository::GetRepository()) {}
XAloneMaterialSelectService::~XAloneMaterialSelectService() = default;

XAloneMaterialSelectService& XAloneMaterialSelectService::GetService()
{
    static XAloneMaterialSelectService service;
    return service;
}

} // namespace qav::service::doorwindow
