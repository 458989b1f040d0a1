// The service singleton of the material extension units.
#include "api_cpp/service/material/x_material_extend_unit_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/material/x_material_extend_unit_repository.h"

namespace qav::service::material {

XMaterialExtendUnitService::XMaterialExtendUnitService() : XBaseService(qav::repository::material::XMaterialExtendUnitRepository::GetRepository()) {}
XMaterialExtendUnitService::~XMaterialExtendUnitService() = default;

XMaterialExtendUnitService& XMaterialExtendUnitService::GetService()
{
    static XMaterialExtendUnitService service;
    return service;
}

} // namespace qav::service::material

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::material::XMaterialExtendUnitEntity>;
