// A process drawing's value of a window type parameter.
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/produce/x_process_draw_param_value_service.h"

namespace qav::entity::produce {

// Holds one number for a pair of process drawing and window type parameter, and stores it by
// passing itself to its service. Both constructors feed the column setters, so a default object
// carries the null marker for both ids and the value 0.0.
XProcessDrawParamValueEntity::XProcessDrawParamValueEntity() : XProcessDrawParamValueEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, 0.0) {}

XProcessDrawParamValueEntity::XProcessDrawParamValueEntity(const QString& processDrawId, const QString& windowTypeParamId, double value)
{
    SetProcessDrawId(processDrawId);
    SetWindowTypeParamId(windowTypeParamId);
    SetValue(value);
}

XProcessDrawParamValueEntity::XProcessDrawParamValueEntity(const XProcessDrawParamValueEntity& other)
    : XBaseEntity(other), processDrawId_(other.processDrawId_), windowTypeParamId_(other.windowTypeParamId_), value_(other.value_)
{
}

X_COLUMN_SETTER(XProcessDrawParamValueEntity, SetProcessDrawId, const QString&, processDrawId_, "process_draw_id")
X_COLUMN_SETTER(XProcessDrawParamValueEntity, SetWindowTypeParamId, const QString&, windowTypeParamId_, "window_type_param_id")
X_COLUMN_SETTER(XProcessDrawParamValueEntity, SetValue, double, value_, "value")

bool XProcessDrawParamValueEntity::Save(qav::core::XInfo& info)
{
    // Unlike the Save of the drawing's picture, this opens no transaction guard of its own; the
    // service's result is returned unchanged and its messages arrive in info.
    return qav::service::produce::XProcessDrawParamValueService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
