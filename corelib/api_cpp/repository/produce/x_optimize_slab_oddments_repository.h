// The repository singleton of the offcut rows of sheet optimisation jobs (table tb_optimize_slab_oddments).
#pragma once
#include "api_cpp/entity/produce/x_optimize_slab_oddments_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_optimize_slab_oddments_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XOptimizeSlabOddmentsEntity>;

namespace qav::repository::produce {

// Generic SQL of XOptimizeSlabOddmentsEntity; no hand-written queries.
class QAV_CORE_API XOptimizeSlabOddmentsRepository : public qav::core::XBaseRepository<qav::entity::produce::XOptimizeSlabOddmentsEntity>
{
public:
    ~XOptimizeSlabOddmentsRepository() override;
    static XOptimizeSlabOddmentsRepository& GetRepository();

private:
    XOptimizeSlabOddmentsRepository();
};

} // namespace qav::repository::produce
