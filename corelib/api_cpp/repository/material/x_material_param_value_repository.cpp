// The repository singleton of the material parameter values (table tb_material_param_value).
#include "api_cpp/repository/material/x_material_param_value_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::material::XMaterialParamValueEntity)

namespace qav::repository::material {

XMaterialParamValueRepository::XMaterialParamValueRepository() = default;
XMaterialParamValueRepository::~XMaterialParamValueRepository() = default;

XMaterialParamValueRepository& XMaterialParamValueRepository::GetRepository()
{
    static XMaterialParamValueRepository repository;
    return repository;
}

} // namespace qav::repository::material

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::material::XMaterialParamValueEntity>;
