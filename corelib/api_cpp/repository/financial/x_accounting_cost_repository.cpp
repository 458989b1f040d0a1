// Repository of the accounting cost items.
#include "api_cpp/repository/financial/x_accounting_cost_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::financial::XAccountingCostEntity)

namespace qav::repository::financial {

XAccountingCostRepository::XAccountingCostRepository() = default;
XAccountingCostRepository::~XAccountingCostRepository() = default;

XAccountingCostRepository& XAccountingCostRepository::GetRepository()
{
    static XAccountingCostRepository repository;
    return repository;
}

} // namespace qav::repository::financial

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::financial::XAccountingCostEntity>;
