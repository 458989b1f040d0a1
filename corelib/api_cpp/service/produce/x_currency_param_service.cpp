// The service singleton of XCurrencyParamEntity.
#include "api_cpp/service/produce/x_currency_param_service.h"
#include "api_cpp/repository/produce/x_currency_param_repository.h"

namespace qav::service::produce {

XCurrencyParamService::XCurrencyParamService() : XBaseService(qav::repository::produce::XCurrencyParamRepository::GetRepository()) {}
XCurrencyParamService::~XCurrencyParamService() = default;

XCurrencyParamService& XCurrencyParamService::GetService()
{
    static XCurrencyParamService service;
    return service;
}

} // namespace qav::service::produce
