// The repository singleton of the material pictures (table tb_material_image).
#include "api_cpp/repository/material/x_material_image_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::material::XMaterialImageEntity)

namespace qav::repository::material {

XMaterialImageRepository::XMaterialImageRepository() = default;
XMaterialImageRepository::~XMaterialImageRepository() = default;

XMaterialImageRepository& XMaterialImageRepository::GetRepository()
{
    static XMaterialImageRepository repository;
    return repository;
}

} // namespace qav::repository::material

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::material::XMaterialImageEntity>;
