// The repository singleton of XProjectParamEntity.
#pragma once
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_project_param_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::produce::XProjectParamEntity>;

namespace qav::repository::produce {

// Generic SQL of XProjectParamEntity.
class QAV_CORE_API XProjectParamRepository : public qav::core::XBaseRepository<qav::entity::produce::XProjectParamEntity>
{
public:
    ~XProjectParamRepository() override;
    static XProjectParamRepository& GetRepository();

private:
    XProjectParamRepository();
};

} // namespace qav::repository::produce
