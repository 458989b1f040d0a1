// The repository singleton of the project materials (table tb_project_material).
#include "api_cpp/repository/produce/x_project_material_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XProjectMaterialEntity)

namespace qav::repository::produce {

XProjectMaterialRepository::XProjectMaterialRepository() = default;
XProjectMaterialRepository::~XProjectMaterialRepository() = default;

XProjectMaterialRepository& XProjectMaterialRepository::GetRepository()
{
    static XProjectMaterialRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XProjectMaterialEntity>;
