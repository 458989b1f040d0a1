// The service singleton of XCurrencyCostEntity.
#include "api_cpp/service/produce/x_currency_cost_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/produce/x_currency_cost_repository.h"

namespace qav::service::produce {

XCurrencyCostService::XCurrencyCostService() : XBaseService(qav::repository::produce::XCurrencyCostRepository::GetRepository()) {}
XCurrencyCostService::~XCurrencyCostService() = default;

XCurrencyCostService& XCurrencyCostService::GetService()
{
    static XCurrencyCostService service;
    return service;
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XCurrencyCostEntity>;
