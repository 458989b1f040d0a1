// Repository of the returns-and-exchanges lines.
#include "api_cpp/repository/jxc/x_returns_exchanges_item_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XReturnsExchangesItemEntity)

namespace qav::repository::jxc {

XReturnsExchangesItemRepository::XReturnsExchangesItemRepository() = default;
XReturnsExchangesItemRepository::~XReturnsExchangesItemRepository() = default;

XReturnsExchangesItemRepository& XReturnsExchangesItemRepository::GetRepository()
{
    static XReturnsExchangesItemRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XReturnsExchangesItemEntity>;
