// The repository singleton of the material extension units (table tb_material_extend_unit).
#include "api_cpp/repository/material/x_material_extend_unit_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::material::XMaterialExtendUnitEntity)

namespace qav::repository::material {

XMaterialExtendUnitRepository::XMaterialExtendUnitRepository() = default;
XMaterialExtendUnitRepository::~XMaterialExtendUnitRepository() = default;

XMaterialExtendUnitRepository& XMaterialExtendUnitRepository::GetRepository()
{
    static XMaterialExtendUnitRepository repository;
    return repository;
}

} // namespace qav::repository::material

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::material::XMaterialExtendUnitEntity>;
