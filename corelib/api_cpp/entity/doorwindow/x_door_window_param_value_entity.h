// A door/window instance's value of a window type parameter.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// The value with which the window type of one instance is evaluated for the parameter
// `window_type_param_id`.
class QAV_CORE_API XDoorWindowParamValueEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("OwnerProperties", "door_window_id:XDoorWindowEntity")
    Q_CLASSINFO("FreeProperties", "window_type_param_id")
    Q_PROPERTY(QString door_window_id READ GetDoorWindowId WRITE SetDoorWindowId)
    Q_PROPERTY(QString window_type_param_id READ GetWindowTypeParamId WRITE SetWindowTypeParamId)
    Q_PROPERTY(double value READ GetValue WRITE SetValue)

public:
    XDoorWindowParamValueEntity();
    XDoorWindowParamValueEntity(const QString& doorWindowId, const QString& windowTypeParamId, double value);
    XDoorWindowParamValueEntity(const XDoorWindowParamValueEntity& other);
    XDoorWindowParamValueEntity& operator=(const XDoorWindowParamValueEntity&) = delete;
    XDoorWindowParamValueEntity* Clone() override { return new XDoorWindowParamValueEntity(*this); }
    // Writes the row through its service; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetDoorWindowId() const { return doorWindowId_; }
    Q_INVOKABLE XDoorWindowParamValueEntity& SetDoorWindowId(const QString& value);
    Q_INVOKABLE const QString& GetWindowTypeParamId() const { return windowTypeParamId_; }
    Q_INVOKABLE XDoorWindowParamValueEntity& SetWindowTypeParamId(const QString& value);
    Q_INVOKABLE double GetValue() const { return value_; }
    Q_INVOKABLE XDoorWindowParamValueEntity& SetValue(double value);

private:
    QString doorWindowId_;
    QString windowTypeParamId_;
    double value_ = 0.0;
};

} // namespace qav::entity::doorwindow
