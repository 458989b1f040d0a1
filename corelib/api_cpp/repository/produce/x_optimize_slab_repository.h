// The repository singleton of the sheet optimisation jobs (table tb_optimize_slab).
#pragma once
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_optimize_slab_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XOptimizeSlabEntity>;

namespace qav::repository::produce {

// Generic SQL of XOptimizeSlabEntity; no hand-written queries.
class QAV_CORE_API XOptimizeSlabRepository : public qav::core::XBaseRepository<qav::entity::produce::XOptimizeSlabEntity>
{
public:
    ~XOptimizeSlabRepository() override;
    static XOptimizeSlabRepository& GetRepository();

private:
    XOptimizeSlabRepository();
};

} // namespace qav::repository::produce
