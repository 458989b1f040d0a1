// The service singleton of the angle dimension tags.
#include "api_cpp/service/doorwindow/x_tag_angle_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_tag_angle_repository.h"

namespace qav::service::doorwindow {

XTagAngleService::XTagAngleService() : XBaseService(qav::repository::doorwindow::XTagAngleRepository::GetRepository()) {}
XTagAngleService::~XTagAngleService() = default;

XTagAngleService& XTagAngleService::GetService()
{
    static XTagAngleService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XTagAngleEntity>;
