// Repository of the alone material selections of door/window instances.
#include "api_cpp/repository/doorwindow/x_alone_material_select_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XAloneMaterialSelectEntity)

namespace qav::repository::doorwindow {

XAloneMaterialSelectRepository::XAloneMaterialSelectRepository() = default;
XAloneMaterialSelectRepository::~XAloneMaterialSelectRepository() = default;

XAloneMaterialSelectRepository& XAloneMaterialSelectRepository::GetRepository()
{
    static XAloneMaterialSelectRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XAloneMaterialSelectEntity>;
