// Repository of the cost application lines.
#include "api_cpp/repository/jxc/x_apply_cost_item_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XApplyCostItemEntity)

namespace qav::repository::jxc {

XApplyCostItemRepository::XApplyCostItemRepository() = default;
XApplyCostItemRepository::~XApplyCostItemRepository() = default;

XApplyCostItemRepository& XApplyCostItemRepository::GetRepository()
{
    static XApplyCostItemRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XApplyCostItemEntity>;
