// The repository singleton of the angle dimension tags (table tb_tag_angle).
#include "api_cpp/repository/doorwindow/x_tag_angle_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XTagAngleEntity)

namespace qav::repository::doorwindow {

XTagAngleRepository::XTagAngleRepository() = default;
XTagAngleRepository::~XTagAngleRepository() = default;

XTagAngleRepository& XTagAngleRepository::GetRepository()
{
    static XTagAngleRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XTagAngleEntity>;
