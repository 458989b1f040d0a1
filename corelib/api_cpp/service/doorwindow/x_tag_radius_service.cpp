// The service singleton of the radius dimension tags.
#include "api_cpp/service/doorwindow/x_tag_radius_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_tag_radius_repository.h"

namespace qav::service::doorwindow {

XTagRadiusService::XTagRadiusService() : XBaseService(qav::repository::doorwindow::XTagRadiusRepository::GetRepository()) {}
XTagRadiusService::~XTagRadiusService() = default;

XTagRadiusService& XTagRadiusService::GetService()
{
    static XTagRadiusService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XTagRadiusEntity>;
