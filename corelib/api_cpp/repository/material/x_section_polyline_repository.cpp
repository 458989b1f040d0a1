// The repository singleton of the section polylines (table tb_section_polyline).
#include "api_cpp/repository/material/x_section_polyline_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::material::XSectionPolylineEntity)

namespace qav::repository::material {

XSectionPolylineRepository::XSectionPolylineRepository() = default;
XSectionPolylineRepository::~XSectionPolylineRepository() = default;

XSectionPolylineRepository& XSectionPolylineRepository::GetRepository()
{
    static XSectionPolylineRepository repository;
    return repository;
}

} // namespace qav::repository::material

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::material::XSectionPolylineEntity>;
