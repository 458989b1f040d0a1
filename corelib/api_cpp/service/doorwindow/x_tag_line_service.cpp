// The service singleton of the line dimension tags.
#include "api_cpp/service/doorwindow/x_tag_line_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_tag_line_repository.h"

namespace qav::service::doorwindow {

XTagLineService::XTagLineService() : XBaseService(qav::repository::doorwindow::XTagLineRepository::GetRepository()) {}
XTagLineService::~XTagLineService() = default;

XTagLineService& XTagLineService::GetService()
{
    static XTagLineService service;
    return service;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XTagLineEntity>;
