// The repository singleton of XCurrencyCostEntity.
#include "api_cpp/repository/produce/x_currency_cost_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XCurrencyCostEntity)

namespace qav::repository::produce {

XCurrencyCostRepository::XCurrencyCostRepository() = default;
XCurrencyCostRepository::~XCurrencyCostRepository() = default;

XCurrencyCostRepository& XCurrencyCostRepository::GetRepository()
{
    static XCurrencyCostRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XCurrencyCostEntity>;
