// The service singleton of the window type parameters.
#include "api_cpp/service/doorwindow/x_window_type_param_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_window_type_param_repository.h"

namespace qav::service::doorwindow {

XWindowTypeParamService::XWindowTypeParamService() : XBaseService(qav::repository::doorwindow::XWindowTypeParamRepository::GetRepository()) {}
XWindowTypeParamService::~XWindowTypeParamService() = default;

XWindowTypeParamService& XWindowTypeParamService::GetService()
{
    static XWindowTypeParamService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XWindowTypeParamEntity>;
