// The service singleton of the repeat material selections.
#include "api_cpp/service/doorwindow/x_repeat_material_select_service.h"
#include "api_cpp/repository/doorwindow/x_repeat_material_select_repository.h"

namespace qav::service::doorwindow {

XRepeatMaterialSelectService::XRepeatMaterialSelectService() : XBaseService(qav::repository::doorwindow::XRepeatMaterialSelectRepository::GetRepository()) {}
XRepeatMaterialSelectService::~XRepeatMaterialSelectService() = default;

XRepeatMaterialSelectService& XRepeatMaterialSelectService::GetService()
{
    static XRepeatMaterialSelectService service;
    return service;
}

} // namespace qav::service::doorwindow
