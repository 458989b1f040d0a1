// Repository of the cost applications.
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XApplyCostEntity)

namespace qav::repository::jxc {

XApplyCostRepository::XApplyCostRepository() = default;
XApplyCostRepository::~XApplyCostRepository() = default;

XApplyCostRepository& XApplyCostRepository::GetRepository()
{
    static XApplyCostRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XApplyCostEntity>;
