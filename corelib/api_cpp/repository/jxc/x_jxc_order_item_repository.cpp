// Repository of the customer order lines.
#include "api_cpp/repository/jxc/x_jxc_order_item_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XJxcOrderItemEntity)

namespace qav::repository::jxc {

XJxcOrderItemRepository::XJxcOrderItemRepository() = default;
XJxcOrderItemRepository::~XJxcOrderItemRepository() = default;

XJxcOrderItemRepository& XJxcOrderItemRepository::GetRepository()
{
    static XJxcOrderItemRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XJxcOrderItemEntity>;
