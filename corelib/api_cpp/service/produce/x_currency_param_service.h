// The service singleton of XCurrencyParamEntity.
#pragma once
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::produce {

// The generic service of XCurrencyParamEntity over XCurrencyParamRepository.
class QAV_CORE_API XCurrencyParamService : public qav::core::XBaseService<qav::entity::produce::XCurrencyParamEntity>
{
public:
    ~XCurrencyParamService() override;
    static XCurrencyParamService& GetService();

private:
    XCurrencyParamService();
};

} // namespace qav::service::produce
