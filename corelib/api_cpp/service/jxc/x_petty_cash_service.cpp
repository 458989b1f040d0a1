// Service of the petty-cash records.
#include "api_cpp/service/jxc/x_petty_cash_service.h"
#include "api_cpp/repository/jxc/x_petty_cash_repository.h"

namespace qav::service::jxc {

// Gives the petty-cash records one process-wide service, created on the first GetService call and
// tied in its constructor to the petty-cash repository.
XPettyCashService::XPettyCashService() : XBaseService(qav::repository::jxc::XPettyCashRepository::GetRepository()) {}
XPettyCashService::~XPettyCashService() = default;

XPettyCashService& XPettyCashService::GetService()
{
    static XPettyCashService service;
    return service;
}

} // namespace qav::service::jxc
