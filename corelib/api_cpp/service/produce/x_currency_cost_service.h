// The service singleton of XCurrencyCostEntity.
#pragma once
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::produce {

// The generic service of XCurrencyCostEntity over XCurrencyCostRepository.
class QAV_CORE_API XCurrencyCostService : public qav::core::XBaseService<qav::entity::produce::XCurrencyCostEntity>
{
public:
    ~XCurrencyCostService() override;
    static XCurrencyCostService& GetService();

private:
    XCurrencyCostService();
};

} // namespace qav::service::produce
