// A parameter of a window type.
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"

namespace qav::entity::doorwindow {

XWindowTypeParamEntity::XWindowTypeParamEntity() = default;

XWindowTypeParamEntity::XWindowTypeParamEntity(const XWindowTypeParamEntity& other)
    : XBaseEntity(other), windowTypeId_(other.windowTypeId_)
{
}

XWindowTypeParamEntity& XWindowTypeParamEntity::SetWindowTypeId(const QString& value)
{
    SetColumnValue(windowTypeId_, "window_type_id", value);
    return *this;
}

} // namespace qav::entity::doorwindow
