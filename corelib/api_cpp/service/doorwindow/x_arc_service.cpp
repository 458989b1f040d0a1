// The service singleton of the arcs.
#include "api_cpp/service/doorwindow/x_arc_service.h"
#include "api_h/service/x_base_service.h"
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

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XArcEntity>;
