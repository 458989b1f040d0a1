// Repository of the cost application lines.
#include "api_cpp/repository/jxc/x_apply_cost_item_repository.h"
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
