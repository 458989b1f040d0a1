// Repository of the returns-and-exchanges documents.
#include "api_cpp/repository/jxc/x_returns_exchanges_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XReturnsExchangesEntity)

namespace qav::repository::jxc {

XReturnsExchangesRepository::XReturnsExchangesRepository() = default;
XReturnsExchangesRepository::~XReturnsExchangesRepository() = default;

XReturnsExchangesRepository& XReturnsExchangesRepository::GetRepository()
{
    static XReturnsExchangesRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XReturnsExchangesEntity>;
