// The repository singleton of XCurrencyParamEntity.
#pragma once
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_currency_param_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XCurrencyParamEntity>;

namespace qav::repository::produce {

// Generic SQL of XCurrencyParamEntity.
class QAV_CORE_API XCurrencyParamRepository : public qav::core::XBaseRepository<qav::entity::produce::XCurrencyParamEntity>
{
public:
    ~XCurrencyParamRepository() override;
    static XCurrencyParamRepository& GetRepository();

private:
    XCurrencyParamRepository();
};

} // namespace qav::repository::produce
