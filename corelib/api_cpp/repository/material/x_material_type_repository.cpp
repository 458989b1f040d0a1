// The repository singleton of the material types (table tb_material_type).
#include "api_cpp/repository/material/x_material_type_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::material::XMaterialTypeEntity)

namespace qav::repository::material {

XMaterialTypeRepository::XMaterialTypeRepository() = default;
XMaterialTypeRepository::~XMaterialTypeRepository() = default;

XMaterialTypeRepository& XMaterialTypeRepository::GetRepository()
{
    static XMaterialTypeRepository repository;
    return repository;
}

} // namespace qav::repository::material
