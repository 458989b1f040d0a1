// The repository singleton of the placed glue strips (table tb_glue_material).
#include "api_cpp/repository/doorwindow/x_glue_material_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XGlueMaterialEntity)

namespace qav::repository::doorwindow {

XGlueMaterialRepository::XGlueMaterialRepository() = default;
XGlueMaterialRepository::~XGlueMaterialRepository() = default;

XGlueMaterialRepository& XGlueMaterialRepository::GetRepository()
{
    static XGlueMaterialRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow
