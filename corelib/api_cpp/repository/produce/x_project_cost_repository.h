// The repository singleton of XProjectCostEntity.
#pragma once
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_project_cost_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XProjectCostEntity>;

namespace qav::repository::produce {

// Generic SQL of XProjectCostEntity.
class QAV_CORE_API XProjectCostRepository : public qav::core::XBaseRepository<qav::entity::produce::XProjectCostEntity>
{
public:
    ~XProjectCostRepository() override;
    static XProjectCostRepository& GetRepository();

private:
    XProjectCostRepository();
};

} // namespace qav::repository::produce
