// The repository singleton of the material brands (table tb_material_brand).
#include "api_cpp/repository/material/x_material_brand_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::material::XMaterialBrandEntity)

namespace qav::repository::material {

XMaterialBrandRepository::XMaterialBrandRepository() = default;
XMaterialBrandRepository::~XMaterialBrandRepository() = default;

XMaterialBrandRepository& XMaterialBrandRepository::GetRepository()
{
    static XMaterialBrandRepository repository;
    return repository;
}

} // namespace qav::repository::material

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::material::XMaterialBrandEntity>;
