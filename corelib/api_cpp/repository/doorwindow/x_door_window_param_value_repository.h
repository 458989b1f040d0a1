// The repository singleton of the parameter values of door/window instances.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_door_window_param_value_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowParamValueEntity>;

namespace qav::repository::doorwindow {

// Generic SQL of XDoorWindowParamValueEntity.
class QAV_CORE_API XDoorWindowParamValueRepository : public qav::core::XBaseRepository<qav::entity::doorwindow::XDoorWindowParamValueEntity>
{
public:
    ~XDoorWindowParamValueRepository() override;
    static XDoorWindowParamValueRepository& GetRepository();

private:
    XDoorWindowParamValueRepository();
};

} // namespace qav::repository::doorwindow
