// The repository singleton of the bar optimisation jobs (table tb_optimize).
#include "api_cpp/repository/produce/x_optimize_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XOptimizeEntity)

namespace qav::repository::produce {

XOptimizeRepository::XOptimizeRepository() = default;
XOptimizeRepository::~XOptimizeRepository() = default;

XOptimizeRepository& XOptimizeRepository::GetRepository()
{
    static XOptimizeRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XOptimizeEntity>;
