// The service singleton of the semi-finished goods.
#include "api_cpp/service/produce/x_semi_finished_service.h"
#include "api_cpp/repository/produce/x_semi_finished_repository.h"

namespace qav::service::produce {

XSemiFinishedService::XSemiFinishedService() : XBaseService(qav::repository::produce::XSemiFinishedRepository::GetRepository()) {}
XSemiFinishedService::~XSemiFinishedService() = default;

XSemiFinishedService& XSemiFinishedService::GetService()
{
    static XSemiFinishedService service;
    return service;
}

} // namespace qav::service::produce
