// The service singleton of the rectangles.
#include "api_cpp/service/doorwindow/x_rectangular_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_rectangular_repository.h"

namespace qav::service::doorwindow {

XRectangularService::XRectangularService() : XBaseService(qav::repository::doorwindow::XRectangularRepository::GetRepository()) {}
XRectangularService::~XRectangularService() = default;

XRectangularService& XRectangularService::GetService()
{
    static XRectangularService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XRectangularEntity>;
