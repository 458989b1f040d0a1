// The repository singleton of the repeat material selections (table tb_repeat_material_select).
#include "api_cpp/repository/doorwindow/x_repeat_material_select_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XRepeatMaterialSelectEntity)

namespace qav::repository::doorwindow {

XRepeatMaterialSelectRepository::XRepeatMaterialSelectRepository() = default;
XRepeatMaterialSelectRepository::~XRepeatMaterialSelectRepository() = default;

XRepeatMaterialSelectRepository& XRepeatMaterialSelectRepository::GetRepository()
{
    static XRepeatMaterialSelectRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XRepeatMaterialSelectEntity>;
