// A process drawing's value of a window type parameter.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::produce {

// The value that one process drawing gives the window type parameter `window_type_param_id`.
class QAV_CORE_API XProcessDrawParamValueEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("OwnerProperties", "process_draw_id:XProcessDrawEntity")
    Q_CLASSINFO("FreeProperties", "window_type_param_id")
    Q_PROPERTY(QString process_draw_id READ GetProcessDrawId WRITE SetProcessDrawId)
    Q_PROPERTY(QString window_type_param_id READ GetWindowTypeParamId WRITE SetWindowTypeParamId)
    Q_PROPERTY(double value READ GetValue WRITE SetValue)

public:
    XProcessDrawParamValueEntity();
    XProcessDrawParamValueEntity(const QString& processDrawId, const QString& windowTypeParamId, double value);
    XProcessDrawParamValueEntity(const XProcessDrawParamValueEntity& other);
    XProcessDrawParamValueEntity& operator=(const XProcessDrawParamValueEntity&) = delete;
    XProcessDrawParamValueEntity* Clone() override { return new XProcessDrawParamValueEntity(*this); }
    // Writes the row through its service; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetProcessDrawId() const { return processDrawId_; }
    Q_INVOKABLE XProcessDrawParamValueEntity& SetProcessDrawId(const QString& value);
    Q_INVOKABLE const QString& GetWindowTypeParamId() const { return windowTypeParamId_; }
    Q_INVOKABLE XProcessDrawParamValueEntity& SetWindowTypeParamId(const QString& value);
    Q_INVOKABLE double GetValue() const { return value_; }
    Q_INVOKABLE XProcessDrawParamValueEntity& SetValue(double value);

private:
    QString processDrawId_ = qav::core::NULL_STRING;
    QString windowTypeParamId_ = qav::core::NULL_STRING;
    double value_ = 0.0;
};

} // namespace qav::entity::produce
