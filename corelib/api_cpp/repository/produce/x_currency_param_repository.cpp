// The repository singleton of XCurrencyParamEntity.
#include "api_cpp/repository/produce/x_currency_param_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XCurrencyParamEntity)

namespace qav::repository::produce {

XCurrencyParamRepository::XCurrencyParamRepository() = default;
XCurrencyParamRepository::~XCurrencyParamRepository() = default;

XCurrencyParamRepository& XCurrencyParamRepository::GetRepository()
{
    static XCurrencyParamRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XCurrencyParamEntity>;
