// Repository of the approval parameters of grants.
#pragma once
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_privileges_param_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::basics::XPrivilegesParamEntity>;

namespace qav::repository::basics {

// Process-wide repository of XPrivilegesParamEntity; the generic members serve it.
class QAV_CORE_API XPrivilegesParamRepository : public qav::core::XBaseRepository<qav::entity::basics::XPrivilegesParamEntity>
{
public:
    ~XPrivilegesParamRepository() override;
    static XPrivilegesParamRepository& GetRepository();

private:
    XPrivilegesParamRepository();
};

} // namespace qav::repository::basics
