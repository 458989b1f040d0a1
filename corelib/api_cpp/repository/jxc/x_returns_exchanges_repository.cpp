// Repository of the returns-and-exchanges documents.
#include "api_cpp/repository/jxc/x_returns_exchanges_repository.h"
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
