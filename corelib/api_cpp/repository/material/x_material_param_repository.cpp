// The repository singleton of the material parameters.
#include "api_cpp/repository/material/x_material_param_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::material::XMaterialParamEntity)

namespace qav::repository::material {

XMaterialParamRepository::XMaterialParamRepository() = default;
XMaterialParamRepository::~XMaterialParamRepository() = default;

XMaterialParamRepository& XMaterialParamRepository::GetRepository()
{
    static XMaterialParamRepository repository;
    return repository;
}

} // namespace qav::repository::material

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::material::XMaterialParamEntity>;
