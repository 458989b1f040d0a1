// The service singleton of the semi-finished types.
#include "api_cpp/service/produce/x_semi_finished_type_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/produce/x_semi_finished_type_repository.h"

namespace qav::service::produce {

XSemiFinishedTypeService::XSemiFinishedTypeService() : XBaseService(qav::repository::produce::XSemiFinishedTypeRepository::GetRepository()) {}
XSemiFinishedTypeService::~XSemiFinishedTypeService() = default;

XSemiFinishedTypeService& XSemiFinishedTypeService::GetService()
{
    static XSemiFinishedTypeService service;
    return service;
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XSemiFinishedTypeEntity>;
