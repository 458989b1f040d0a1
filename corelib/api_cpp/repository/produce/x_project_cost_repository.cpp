// The repository singleton of XProjectCostEntity.
#include "api_cpp/repository/produce/x_project_cost_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XProjectCostEntity)

namespace qav::repository::produce {

XProjectCostRepository::XProjectCostRepository() = default;
XProjectCostRepository::~XProjectCostRepository() = default;

XProjectCostRepository& XProjectCostRepository::GetRepository()
{
    static XProjectCostRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XProjectCostEntity>;
