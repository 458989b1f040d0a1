// The repository singleton of the placed sheets (table tb_slab_material).
#include "api_cpp/repository/doorwindow/x_slab_material_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XSlabMaterialEntity)

namespace qav::repository::doorwindow {

XSlabMaterialRepository::XSlabMaterialRepository() = default;
XSlabMaterialRepository::~XSlabMaterialRepository() = default;

XSlabMaterialRepository& XSlabMaterialRepository::GetRepository()
{
    static XSlabMaterialRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow
