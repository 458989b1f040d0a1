// The service singleton of the material parameter values.
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/material/x_material_param_value_repository.h"

namespace qav::service::material {

XMaterialParamValueService::XMaterialParamValueService() : XBaseService(qav::repository::material::XMaterialParamValueRepository::GetRepository()) {}
XMaterialParamValueService::~XMaterialParamValueService() = default;

XMaterialParamValueService& XMaterialParamValueService::GetService()
{
    static XMaterialParamValueService service;
    return service;
}

} // namespace qav::service::material

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::material::XMaterialParamValueEntity>;
