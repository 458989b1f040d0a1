// The service singleton of the polyline point records.
#include "api_cpp/service/doorwindow/x_polyline_point_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_polyline_point_repository.h"

namespace qav::service::doorwindow {

XPolylinePointService::XPolylinePointService() : XBaseService(qav::repository::doorwindow::XPolylinePointRepository::GetRepository()) {}
XPolylinePointService::~XPolylinePointService() = default;

XPolylinePointService& XPolylinePointService::GetService()
{
    static XPolylinePointService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XPolylinePointEntity>;
