// The repository singleton of the polyline records (table tb_polyline).
#include "api_cpp/repository/doorwindow/x_polyline_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XPolylineEntity)

namespace qav::repository::doorwindow {

XPolylineRepository::XPolylineRepository() = default;
XPolylineRepository::~XPolylineRepository() = default;

XPolylineRepository& XPolylineRepository::GetRepository()
{
    static XPolylineRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XPolylineEntity>;
