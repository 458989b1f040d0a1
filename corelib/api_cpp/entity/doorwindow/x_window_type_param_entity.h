// A parameter of a window type.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// A parameter of a window type.
// So far the columns that the services and report forms read.
class QAV_CORE_API XWindowTypeParamEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString window_type_id READ GetWindowTypeId WRITE SetWindowTypeId)

public:
    XWindowTypeParamEntity();
    XWindowTypeParamEntity(const XWindowTypeParamEntity& other);
    XWindowTypeParamEntity* Clone() override { return new XWindowTypeParamEntity(*this); }

    Q_INVOKABLE const QString& GetWindowTypeId() const { return windowTypeId_; }
    Q_INVOKABLE XWindowTypeParamEntity& SetWindowTypeId(const QString& value);

private:
    QString windowTypeId_ = qav::core::NULL_STRING;
};

} // namespace qav::entity::doorwindow
