// The service singleton of the section polylines.
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/repository/material/x_section_polyline_repository.h"

namespace qav::service::material {

XSectionPolylineService::XSectionPolylineService() : XBaseService(qav::repository::material::XSectionPolylineRepository::GetRepository()) {}
XSectionPolylineService::~XSectionPolylineService() = default;

XSectionPolylineService& XSectionPolylineService::GetService()
{
    static XSectionPolylineService service;
    return service;
}

} // namespace qav::service::material
