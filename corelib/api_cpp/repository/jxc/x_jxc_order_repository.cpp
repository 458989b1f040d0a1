// Repository of the customer orders.
#include "api_cpp/repository/jxc/x_jxc_order_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XJxcOrderEntity)

namespace qav::repository::jxc {

XJxcOrderRepository::XJxcOrderRepository() = default;
XJxcOrderRepository::~XJxcOrderRepository() = default;

XJxcOrderRepository& XJxcOrderRepository::GetRepository()
{
    static XJxcOrderRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XJxcOrderEntity>;
