// The service singleton of the polyline records.
#include "api_cpp/service/doorwindow/x_polyline_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_polyline_repository.h"

namespace qav::service::doorwindow {

XPolylineService::XPolylineService() : XBaseService(qav::repository::doorwindow::XPolylineRepository::GetRepository()) {}
XPolylineService::~XPolylineService() = default;

XPolylineService& XPolylineService::GetService()
{
    static XPolylineService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XPolylineEntity>;
