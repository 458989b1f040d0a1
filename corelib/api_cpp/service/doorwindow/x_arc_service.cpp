// The service singleton of the arcs.
#include "api_cpp/service/doorwindow/x_arc_service.h"
#include "api_cpp/repository/doorwindow/x_arc_repository.h"

namespace qav::service::doorwindow {

XArcService::XArcService() : XBaseService(qav::repository::doorwindow::XArcRepository::GetRepository()) {}
XArcService::~XArcService() = default;

XArcService& XArcService::GetService()
{
    static XArcService service;
    return service;
}

} // namespace qav::service::doorwindow
