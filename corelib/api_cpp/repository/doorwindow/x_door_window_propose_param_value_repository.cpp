// The repository singleton of XDoorWindowProposeParamValueEntity.
#include "api_cpp/repository/doorwindow/x_door_window_propose_param_value_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::doorwindow::XDoorWindowProposeParamValueEntity)

namespace qav::repository::doorwindow {

XDoorWindowProposeParamValueRepository::XDoorWindowProposeParamValueRepository() = default;
XDoorWindowProposeParamValueRepository::~XDoorWindowProposeParamValueRepository() = default;

XDoorWindowProposeParamValueRepository& XDoorWindowProposeParamValueRepository::GetRepository()
{
    static XDoorWindowProposeParamValueRepository repository;
    return repository;
}

} // namespace qav::repository::doorwindow

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowProposeParamValueEntity>;
