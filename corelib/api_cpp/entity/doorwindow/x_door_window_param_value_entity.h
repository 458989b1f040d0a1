// A door/window instance's value of a window type parameter.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// A door/window instance's value of a window type parameter.
// So far the columns that the services and report forms read.
class QAV_CORE_API XDoorWindowParamValueEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString window_type_param_id READ GetWindowTypeParamId WRITE SetWindowTypeParamId)
    Q_PROPERTY(double value READ GetValue WRITE SetValue)
    Q_PROPERTY(QString door_window_id READ GetDoorWindowId WRITE SetDoorWindowId)

public:
    XDoorWindowParamValueEntity();
    XDoorWindowParamValueEntity(const XDoorWindowParamValueEntity& other);
    XDoorWindowParamValueEntity* Clone() override { return new XDoorWindowParamValueEntity(*this); }

    Q_INVOKABLE const QString& GetWindowTypeParamId() const { return windowTypeParamId_; }
    Q_INVOKABLE XDoorWindowParamValueEntity& SetWindowTypeParamId(const QString& value);
    Q_INVOKABLE double GetValue() const { return value_; }
    Q_INVOKABLE XDoorWindowParamValueEntity& SetValue(double value);
    // The door/window instance whose value it is.
    Q_INVOKABLE const QString& GetDoorWindowId() const { return doorWindowId_; }
    Q_INVOKABLE XDoorWindowParamValueEntity& SetDoorWindowId(const QString& value);

private:
    QString windowTypeParamId_ = qav::core::NULL_STRING;
    double value_ = 0.0;
    QString doorWindowId_ = qav::core::NULL_STRING;
};

} // namespace qav::entity::doorwindow
