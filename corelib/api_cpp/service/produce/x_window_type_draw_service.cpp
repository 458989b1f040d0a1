// Service of the records of XWindowTypeDrawEntity.
#include "api_cpp/service/produce/x_window_type_draw_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/produce/x_window_type_draw_repository.h"

namespace qav::service::produce {

XWindowTypeDrawService::XWindowTypeDrawService() : XBaseService(qav::repository::produce::XWindowTypeDrawRepository::GetRepository()) {}
XWindowTypeDrawService::~XWindowTypeDrawService() = default;

XWindowTypeDrawService& XWindowTypeDrawService::GetService()
{
    static XWindowTypeDrawService service;
    return service;
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XWindowTypeDrawEntity>;
