// The service singleton of the material brands.
#include "api_cpp/service/material/x_material_brand_service.h"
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
