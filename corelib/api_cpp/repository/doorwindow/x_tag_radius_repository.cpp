// The repository singleton of the radius dimension tags (table tb_tag_radius).
#include "api_cpp/repository/doorwindow/x_tag_radius_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XTagRadiusEntity)

namespace qav::repository::doorwindow {

XTagRadiusRepository::XTagRadiusRepository() = default;
XTagRadiusRepository::~XTagRadiusRepository() = default;

XTagRadiusRepository& XTagRadiusRepository::GetRepository()
{
    static XTagRadiusRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XTagRadiusEntity>;
