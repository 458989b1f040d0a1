// The repository singleton of XProjectParamEntity.
#include "api_cpp/repository/produce/x_project_param_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XProjectParamEntity)

namespace qav::repository::produce {

XProjectParamRepository::XProjectParamRepository() = default;
XProjectParamRepository::~XProjectParamRepository() = default;

XProjectParamRepository& XProjectParamRepository::GetRepository()
{
    static XProjectParamRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XProjectParamEntity>;
