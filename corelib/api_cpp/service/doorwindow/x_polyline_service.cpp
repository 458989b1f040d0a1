// The service singleton of the polyline records.
#include "api_cpp/service/doorwindow/x_polyline_service.h"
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
