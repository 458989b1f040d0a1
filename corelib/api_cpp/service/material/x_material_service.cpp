// The service singleton of the materials.
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/repository/material/x_material_repository.h"

namespace qav::service::material {

XMaterialService::XMaterialService() : XBaseService(qav::repository::material::XMaterialRepository::GetRepository()) {}
XMaterialService::~XMaterialService() = default;

XMaterialService& XMaterialService::GetService()
{
    static XMaterialService service;
    return service;
}

} // namespace qav::service::material
