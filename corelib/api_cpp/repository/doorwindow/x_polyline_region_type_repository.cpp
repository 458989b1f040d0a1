// The repository singleton of the region types (table tb_polyline_region_type).
#include "api_cpp/repository/doorwindow/x_polyline_region_type_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XPolylineRegionTypeEntity)

namespace qav::repository::doorwindow {

XPolylineRegionTypeRepository::XPolylineRegionTypeRepository() = default;
XPolylineRegionTypeRepository::~XPolylineRegionTypeRepository() = default;

XPolylineRegionTypeRepository& XPolylineRegionTypeRepository::GetRepository()
{
    static XPolylineRegionTypeRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XPolylineRegionTypeEntity>;
