// The service singleton of the material plan lines.
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/repository/material/x_material_plan_repository.h"

namespace qav::service::material {

XMaterialPlanService::XMaterialPlanService() : XBaseService(qav::repository::material::XMaterialPlanRepository::GetRepository()) {}
XMaterialPlanService::~XMaterialPlanService() = default;

XMaterialPlanService& XMaterialPlanService::GetService()
{
    static XMaterialPlanService service;
    return service;
}

} // namespace qav::service::material
