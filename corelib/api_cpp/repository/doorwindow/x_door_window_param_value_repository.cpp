// The repository singleton of the parameter values of door/window instances.
#include "api_cpp/repository/doorwindow/x_door_window_param_value_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XDoorWindowParamValueEntity)

namespace qav::repository::doorwindow {

XDoorWindowParamValueRepository::XDoorWindowParamValueRepository() = default;
XDoorWindowParamValueRepository::~XDoorWindowParamValueRepository() = default;

XDoorWindowParamValueRepository& XDoorWindowParamValueRepository::GetRepository()
{
    static XDoorWindowParamValueRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowParamValueEntity>;
