// The repository singleton of the material plan lines (table tb_material_plan).
#include "api_cpp/repository/material/x_material_plan_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::material::XMaterialPlanEntity)

namespace qav::repository::material {

XMaterialPlanRepository::XMaterialPlanRepository() = default;
XMaterialPlanRepository::~XMaterialPlanRepository() = default;

XMaterialPlanRepository& XMaterialPlanRepository::GetRepository()
{
    static XMaterialPlanRepository repository;
    return repository;
}

} // namespace qav::repository::material

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::material::XMaterialPlanEntity>;
