// The service singleton of the straight lines.
#include "api_cpp/service/doorwindow/x_straight_line_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_straight_line_repository.h"

namespace qav::service::doorwindow {

XStraightLineService::XStraightLineService() : XBaseService(qav::repository::doorwindow::XStraightLineRepository::GetRepository()) {}
XStraightLineService::~XStraightLineService() = default;

XStraightLineService& XStraightLineService::GetService()
{
    static XStraightLineService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XStraightLineEntity>;
