// Repository of the customer order lines.
#include "api_cpp/repository/jxc/x_jxc_order_item_repository.h"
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
