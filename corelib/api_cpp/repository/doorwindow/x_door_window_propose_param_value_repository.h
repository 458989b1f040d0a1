// The repository singleton of XDoorWindowProposeParamValueEntity.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_door_window_propose_param_value_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowProposeParamValueEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XDoorWindowProposeParamValueEntity.
class QAV_CORE_API XDoorWindowProposeParamValueRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowProposeParamValueEntity>
{
public:
    // Defined in the .cpp, which includes the full base template; this header includes just its
    // declarations.
    ~XDoorWindowProposeParamValueRepository() override;
    // Returns a function-local static, built on the first call and shared by later callers, who
    // must not delete it.
    static XDoorWindowProposeParamValueRepository& GetRepository();

private:
    // Private, so outside code has to go through GetRepository().
    XDoorWindowProposeParamValueRepository();
};

} // namespace qav::repository::doorwindow
