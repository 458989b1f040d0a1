// Repository of the accounting cost items.
#include "api_cpp/repository/financial/x_accounting_cost_repository.h"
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
