// The service singleton of the repeat material selections.
#include "api_cpp/service/doorwindow/x_repeat_material_select_service.h"
#include "api_h/service/x_base_service.h"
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

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XRepeatMaterialSelectEntity>;
