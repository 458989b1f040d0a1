// The service singleton of the polyline sep records.
#include "api_cpp/service/doorwindow/x_polyline_sep_service.h"
#include "api_cpp/repository/doorwindow/x_polyline_sep_repository.h"

namespace qav::service::doorwindow {

XPolylineSepService::XPolylineSepService() : XBaseService(qav::repository::doorwindow::XPolylineSepRepository::GetRepository()) {}
XPolylineSepService::~XPolylineSepService() = default;

XPolylineSepService& XPolylineSepService::GetService()
{
    static XPolylineSepService service;
    return service;
}

} // namespace qav::service::doorwindow
