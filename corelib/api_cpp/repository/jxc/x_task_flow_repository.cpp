// Repository of the users' to-do tasks.
#include "api_cpp/repository/jxc/x_task_flow_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XTaskFlowEntity)

namespace qav::repository::jxc {

XTaskFlowRepository::XTaskFlowRepository() = default;
XTaskFlowRepository::~XTaskFlowRepository() = default;

XTaskFlowRepository& XTaskFlowRepository::GetRepository()
{
    static XTaskFlowRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XTaskFlowEntity>;
