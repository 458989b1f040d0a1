// The repository singleton of the sheet optimisation jobs (table tb_optimize_slab).
#include "api_cpp/repository/produce/x_optimize_slab_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XOptimizeSlabEntity)

namespace qav::repository::produce {

XOptimizeSlabRepository::XOptimizeSlabRepository() = default;
XOptimizeSlabRepository::~XOptimizeSlabRepository() = default;

XOptimizeSlabRepository& XOptimizeSlabRepository::GetRepository()
{
    static XOptimizeSlabRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XOptimizeSlabEntity>;
