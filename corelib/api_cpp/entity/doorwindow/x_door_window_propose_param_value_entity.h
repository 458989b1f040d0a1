// A door/window instance's recommended machining value of a window type parameter.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// The value production is to use for the parameter `window_type_param_id` of one instance.
class QAV_CORE_API XDoorWindowProposeParamValueEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("OwnerProperties", "door_window_id:XDoorWindowEntity")
    Q_CLASSINFO("FreeProperties", "window_type_param_id")
    Q_PROPERTY(QString door_window_id READ GetDoorWindowId WRITE SetDoorWindowId)
    Q_PROPERTY(QString window_type_param_id READ GetWindowTypeParamId WRITE SetWindowTypeParamId)
    Q_PROPERTY(double value READ GetValue WRITE SetValue)

public:
    XDoorWindowProposeParamValueEntity();
    XDoorWindowProposeParamValueEntity(const QString& doorWindowId, const QString& windowTypeParamId, double value);
    XDoorWindowProposeParamValueEntity(const XDoorWindowProposeParamValueEntity& other);
    XDoorWindowProposeParamValueEntity& operator=(const XDoorWindowProposeParamValueEntity&) = delete;
    XDoorWindowProposeParamValueEntity* Clone() override { return new XDoorWindowProposeParamValueEntity(*this); }
    // Writes the row through its service; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetDoorWindowId() const { return doorWindowId_; }
    Q_INVOKABLE XDoorWindowProposeParamValueEntity& SetDoorWindowId(const QString& value);
    Q_INVOKABLE const QString& GetWindowTypeParamId() const { return windowTypeParamId_; }
    Q_INVOKABLE XDoorWindowProposeParamValueEntity& SetWindowTypeParamId(const QString& value);
    Q_INVOKABLE double GetValue() const { return value_; }
    Q_INVOKABLE XDoorWindowProposeParamValueEntity& SetValue(double value);

private:
    QString doorWindowId_;
    QString windowTypeParamId_;
    double value_ = 0.0;
};

} // namespace qav::entity::doorwindow
