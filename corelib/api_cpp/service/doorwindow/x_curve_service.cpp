// The service singleton of the curves (bends).
#include "api_cpp/service/doorwindow/x_curve_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_curve_repository.h"

namespace qav::service::doorwindow {

XCurveService::XCurveService() : XBaseService(qav::repository::doorwindow::XCurveRepository::GetRepository()) {}
XCurveService::~XCurveService() = default;

XCurveService& XCurveService::GetService()
{
    static XCurveService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XCurveEntity>;
