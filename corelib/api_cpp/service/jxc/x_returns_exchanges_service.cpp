// Service of the returns-and-exchanges documents.
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/repository/jxc/x_returns_exchanges_repository.h"

namespace qav::service::jxc {

XReturnsExchangesService::XReturnsExchangesService() : XBaseService(qav::repository::jxc::XReturnsExchangesRepository::GetRepository()) {}
XReturnsExchangesService::~XReturnsExchangesService() = default;

XReturnsExchangesService& XReturnsExchangesService::GetService()
{
    static XReturnsExchangesService service;
    return service;
}

} // namespace qav::service::jxc
