// A door/window instance's recommended machining value of a window type parameter.
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/doorwindow/x_door_window_propose_param_value_service.h"

namespace qav::entity::doorwindow {

// Carries one window type parameter's machining value for one door/window instance from the column
// setters to the service that writes the row. Built without arguments, it has empty ids and value
// 0.
XDoorWindowProposeParamValueEntity::XDoorWindowProposeParamValueEntity() : XDoorWindowProposeParamValueEntity(QString(), QString(), 0.0) {}

XDoorWindowProposeParamValueEntity::XDoorWindowProposeParamValueEntity(const QString& doorWindowId, const QString& windowTypeParamId, double value)
{
    // The setters fill the fields, so initial values take the same path as later edits.
    SetDoorWindowId(doorWindowId);
    SetWindowTypeParamId(windowTypeParamId);
    SetValue(value);
}

// The base part is copied first, then the three columns field by field, without the setters.
XDoorWindowProposeParamValueEntity::XDoorWindowProposeParamValueEntity(const XDoorWindowProposeParamValueEntity& other)
    : XBaseEntity(other), doorWindowId_(other.doorWindowId_), windowTypeParamId_(other.windowTypeParamId_), value_(other.value_)
{
}

X_COLUMN_SETTER(XDoorWindowProposeParamValueEntity, SetDoorWindowId, const QString&, doorWindowId_, "door_window_id")
X_COLUMN_SETTER(XDoorWindowProposeParamValueEntity, SetWindowTypeParamId, const QString&, windowTypeParamId_, "window_type_param_id")
X_COLUMN_SETTER(XDoorWindowProposeParamValueEntity, SetValue, double, value_, "value")

bool XDoorWindowProposeParamValueEntity::Save(qav::core::XInfo& info)
{
    // The entity passes itself, so the service works on the current field values, and its result
    // is returned unchanged.
    return qav::service::doorwindow::XDoorWindowProposeParamValueService::GetService().Save(this, false, info);
}

} // namespace qav::entity::doorwindow
