// The service singleton of the section polyline points.
#include "api_cpp/service/material/x_section_polyline_point_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/material/x_section_polyline_point_repository.h"

namespace qav::service::material {

XSectionPolylinePointService::XSectionPolylinePointService() : XBaseService(qav::repository::material::XSectionPolylinePointRepository::GetRepository()) {}
XSectionPolylinePointService::~XSectionPolylinePointService() = default;

XSectionPolylinePointService& XSectionPolylinePointService::GetService()
{
    static XSectionPolylinePointService service;
    return service;
}

} // namespace qav::service::material

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::material::XSectionPolylinePointEntity>;
