// The service singleton of the material types.
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/repository/material/x_material_type_repository.h"

namespace qav::service::material {

XMaterialTypeService::XMaterialTypeService() : XBaseService(qav::repository::material::XMaterialTypeRepository::GetRepository()) {}
XMaterialTypeService::~XMaterialTypeService() = default;

XMaterialTypeService& XMaterialTypeService::GetService()
{
    static XMaterialTypeService service;
    return service;
}

} // namespace qav::service::material
