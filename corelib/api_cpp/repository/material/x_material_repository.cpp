// The repository singleton of the materials (table tb_material).
#include "api_cpp/repository/material/x_material_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::material::XMaterialEntity)

namespace qav::repository::material {

XMaterialRepository::XMaterialRepository() = default;
XMaterialRepository::~XMaterialRepository() = default;

XMaterialRepository& XMaterialRepository::GetRepository()
{
    static XMaterialRepository repository;
    return repository;
}

} // namespace qav::repository::material
