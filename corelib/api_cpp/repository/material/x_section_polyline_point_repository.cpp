// The repository singleton of the section polyline points (table tb_section_polyline_point).
#include "api_cpp/repository/material/x_section_polyline_point_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::material::XSectionPolylinePointEntity)

namespace qav::repository::material {

XSectionPolylinePointRepository::XSectionPolylinePointRepository() = default;
XSectionPolylinePointRepository::~XSectionPolylinePointRepository() = default;

XSectionPolylinePointRepository& XSectionPolylinePointRepository::GetRepository()
{
    static XSectionPolylinePointRepository repository;
    return repository;
}

} // namespace qav::repository::material

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::material::XSectionPolylinePointEntity>;
