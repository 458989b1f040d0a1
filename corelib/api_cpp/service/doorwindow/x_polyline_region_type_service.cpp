// The service singleton of the region types.
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/repository/doorwindow/x_polyline_region_type_repository.h"

namespace qav::service::doorwindow {

XPolylineRegionTypeService::XPolylineRegionTypeService() : XBaseService(qav::repository::doorwindow::XPolylineRegionTypeRepository::GetRepository()) {}
XPolylineRegionTypeService::~XPolylineRegionTypeService() = default;

XPolylineRegionTypeService& XPolylineRegionTypeService::GetService()
{
    static XPolylineRegionTypeService service;
    return service;
}

} // namespace qav::service::doorwindow
