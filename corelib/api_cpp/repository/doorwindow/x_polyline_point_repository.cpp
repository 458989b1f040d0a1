// The repository singleton of the polyline point records (table tb_polyline_point).
#include "api_cpp/repository/doorwindow/x_polyline_point_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XPolylinePointEntity)

namespace qav::repository::doorwindow {

XPolylinePointRepository::XPolylinePointRepository() = default;
XPolylinePointRepository::~XPolylinePointRepository() = default;

XPolylinePointRepository& XPolylinePointRepository::GetRepository()
{
    static XPolylinePointRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XPolylinePointEntity>;
