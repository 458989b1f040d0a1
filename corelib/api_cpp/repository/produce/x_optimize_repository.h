// The repository singleton of the bar optimisation jobs (table tb_optimize).
#pragma once
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_optimize_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XOptimizeEntity>;

namespace qav::repository::produce {

// Generic SQL of XOptimizeEntity; the rows travel inside optimize_data.
class QAV_CORE_API XOptimizeRepository : public qav::core::XBaseRepository<qav::entity::produce::XOptimizeEntity>
{
public:
    ~XOptimizeRepository() override;
    static XOptimizeRepository& GetRepository();

private:
    XOptimizeRepository();
};

} // namespace qav::repository::produce
