// The repository singleton of XCurrencyCostEntity.
#pragma once
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_currency_cost_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XCurrencyCostEntity>;

namespace qav::repository::produce {

// Generic SQL of XCurrencyCostEntity.
class QAV_CORE_API XCurrencyCostRepository : public qav::core::XBaseRepository<qav::entity::produce::XCurrencyCostEntity>
{
public:
    ~XCurrencyCostRepository() override;
    static XCurrencyCostRepository& GetRepository();

private:
    XCurrencyCostRepository();
};

} // namespace qav::repository::produce
