// The repository singleton of the radius dimension tags (table tb_tag_radius).
#include "api_cpp/repository/doorwindow/x_tag_radius_repository.h"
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
