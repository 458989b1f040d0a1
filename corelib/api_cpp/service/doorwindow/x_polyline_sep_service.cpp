// The service singleton of the polyline sep records.
#include "api_cpp/service/doorwindow/x_polyline_sep_service.h"
#include "api_h/service/x_base_service.h"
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

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XPolylineSepEntity>;
