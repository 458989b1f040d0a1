// The repository singleton of XCurrencyCostEntity.
#include "api_cpp/repository/produce/x_currency_cost_repository.h"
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
