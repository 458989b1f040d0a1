// The repository singleton of the demand rows of sheet optimisation jobs (table tb_optimize_slab_demand).
#pragma once
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_optimize_slab_demand_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XOptimizeSlabDemandEntity>;

namespace qav::repository::produce {

// Generic SQL of XOptimizeSlabDemandEntity; no hand-written queries.
class QAV_CORE_API XOptimizeSlabDemandRepository : public qav::core::XBaseRepository<qav::entity::produce::XOptimizeSlabDemandEntity>
{
public:
    ~XOptimizeSlabDemandRepository() override;
    static XOptimizeSlabDemandRepository& GetRepository();

private:
    XOptimizeSlabDemandRepository();
};

} // namespace qav::repository::produce
