// Repository of the approval parameters of grants.
#include "api_cpp/repository/basics/x_privileges_param_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::basics::XPrivilegesParamEntity)

namespace qav::repository::basics {

XPrivilegesParamRepository::XPrivilegesParamRepository() = default;
XPrivilegesParamRepository::~XPrivilegesParamRepository() = default;

XPrivilegesParamRepository& XPrivilegesParamRepository::GetRepository()
{
    static XPrivilegesParamRepository repository;
    return repository;
}

} // namespace qav::repository::basics

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::basics::XPrivilegesParamEntity>;
