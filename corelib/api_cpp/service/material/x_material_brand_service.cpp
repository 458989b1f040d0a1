// The service singleton of the material brands.
#include "api_cpp/service/material/x_material_brand_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/material/x_material_brand_repository.h"

namespace qav::service::material {

XMaterialBrandService::XMaterialBrandService() : XBaseService(qav::repository::material::XMaterialBrandRepository::GetRepository()) {}
XMaterialBrandService::~XMaterialBrandService() = default;

XMaterialBrandService& XMaterialBrandService::GetService()
{
    static XMaterialBrandService service;
    return service;
}

} // namespace qav::service::material

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::material::XMaterialBrandEntity>;
