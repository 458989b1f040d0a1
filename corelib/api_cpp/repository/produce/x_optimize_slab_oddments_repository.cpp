// The repository singleton of the offcut rows of sheet optimisation jobs (table tb_optimize_slab_oddments).
#include "api_cpp/repository/produce/x_optimize_slab_oddments_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XOptimizeSlabOddmentsEntity)

namespace qav::repository::produce {

XOptimizeSlabOddmentsRepository::XOptimizeSlabOddmentsRepository() = default;
XOptimizeSlabOddmentsRepository::~XOptimizeSlabOddmentsRepository() = default;

XOptimizeSlabOddmentsRepository& XOptimizeSlabOddmentsRepository::GetRepository()
{
    static XOptimizeSlabOddmentsRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XOptimizeSlabOddmentsEntity>;
