// A door/window instance's value of a window type parameter.
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"

namespace qav::entity::doorwindow {

// Holds one window type parameter's value for one door/window instance, takes it in through the
// column setters and hands itself to its service when the row is to be written. A default-built
// object has empty ids and value 0.
XDoorWindowParamValueEntity::XDoorWindowParamValueEntity() : XDoorWindowParamValueEntity(QString(), QString(), 0.0) {}

XDoorWindowParamValueEntity::XDoorWindowParamValueEntity(const QString& doorWindowId, const QString& windowTypeParamId, double value)
{
    SetDoorWindowId(doorWindowId);
    SetWindowTypeParamId(windowTypeParamId);
    SetValue(value);
}

// Copies the fields straight across, so cloning runs none of the column setters.
XDoorWindowParamValueEntity::XDoorWindowParamValueEntity(const XDoorWindowParamValueEntity& other)
    : XBaseEntity(other), doorWindowId_(other.doorWindowId_), windowTypeParamId_(other.windowTypeParamId_), value_(other.value_)
{
}

// The quoted column name matches the Q_PROPERTY of the class, and the setter returns the entity,
// so calls can be chained.
X_COLUMN_SETTER(XDoorWindowParamValueEntity, SetDoorWindowId, const QString&, doorWindowId_, "door_window_id")
X_COLUMN_SETTER(XDoorWindowParamValueEntity, SetWindowTypeParamId, const QString&, windowTypeParamId_, "window_type_param_id")
X_COLUMN_SETTER(XDoorWindowParamValueEntity, SetValue, double, value_, "value")

bool XDoorWindowParamValueEntity::Save(qav::core::XInfo& info)
{
    return qav::service::doorwindow::XDoorWindowParamValueService::GetService().Save(this, false, info);
}

} // namespace qav::entity::doorwindow
