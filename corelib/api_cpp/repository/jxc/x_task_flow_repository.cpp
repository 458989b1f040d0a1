// Repository of the users' to-do tasks.
#include "api_cpp/repository/jxc/x_task_flow_repository.h"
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
