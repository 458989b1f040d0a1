// The service singleton of the flat opening sashes.
#include "api_cpp/service/doorwindow/x_flat_opening_fan_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_flat_opening_fan_repository.h"

namespace qav::service::doorwindow {

XFlatOpeningFanService::XFlatOpeningFanService() : XBaseService(qav::repository::doorwindow::XFlatOpeningFanRepository::GetRepository()) {}
XFlatOpeningFanService::~XFlatOpeningFanService() = default;

XFlatOpeningFanService& XFlatOpeningFanService::GetService()
{
    static XFlatOpeningFanService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XFlatOpeningFanEntity>;
