// The service singleton of the material parameters.
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/material/x_material_param_repository.h"

namespace qav::service::material {

XMaterialParamService::XMaterialParamService() : XBaseService(qav::repository::material::XMaterialParamRepository::GetRepository()) {}
XMaterialParamService::~XMaterialParamService() = default;

XMaterialParamService& XMaterialParamService::GetService()
{
    static XMaterialParamService service;
    return service;
}

} // namespace qav::service::material

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::material::XMaterialParamEntity>;
