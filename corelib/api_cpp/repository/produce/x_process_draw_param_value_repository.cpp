// The repository singleton of XProcessDrawParamValueEntity.
#include "api_cpp/repository/produce/x_process_draw_param_value_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::produce::XProcessDrawParamValueEntity)

namespace qav::repository::produce {

XProcessDrawParamValueRepository::XProcessDrawParamValueRepository() = default;
XProcessDrawParamValueRepository::~XProcessDrawParamValueRepository() = default;

XProcessDrawParamValueRepository& XProcessDrawParamValueRepository::GetRepository()
{
    static XProcessDrawParamValueRepository repository;
    return repository;
}

} // namespace qav::repository::produce

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::produce::XProcessDrawParamValueEntity>;
