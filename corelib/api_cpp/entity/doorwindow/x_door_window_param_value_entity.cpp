// A door/window instance's value of a window type parameter.
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::doorwindow {

XDoorWindowParamValueEntity::XDoorWindowParamValueEntity() = default;

XDoorWindowParamValueEntity::XDoorWindowParamValueEntity(const XDoorWindowParamValueEntity& other)
    : XBaseEntity(other), windowTypeParamId_(other.windowTypeParamId_), value_(other.value_),
      doorWindowId_(other.doorWindowId_)
{
}

X_COLUMN_SETTER(XDoorWindowParamValueEntity, SetDoorWindowId, const QString&, doorWindowId_, "door_window_id")

XDoorWindowParamValueEntity& XDoorWindowParamValueEntity::SetWindowTypeParamId(const QString& value)
{
    SetColumnValue(windowTypeParamId_, "window_type_param_id", value);
    return *this;
}

XDoorWindowParamValueEntity& XDoorWindowParamValueEntity::SetValue(double value)
{
    SetColumnValue(value_, "value", value);
    return *this;
}

} // namespace qav::entity::doorwindow
