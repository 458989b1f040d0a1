// Repository of the accounting cost items.
#pragma once
#include "api_cpp/entity/financial/x_accounting_cost_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_accounting_cost_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::financial::XAccountingCostEntity>;

namespace qav::repository::financial {

// Process-wide repository of XAccountingCostEntity; the generic members serve it.
class QAV_CORE_API XAccountingCostRepository : public qav::core::XBaseRepository<qav::entity::financial::XAccountingCostEntity>
{
public:
    ~XAccountingCostRepository() override;
    static XAccountingCostRepository& GetRepository();

private:
    XAccountingCostRepository();
};

} // namespace qav::repository::financial
