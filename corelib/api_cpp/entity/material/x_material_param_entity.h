// A parameter of materials: its default value and kind.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {

// A parameter of materials: its default value and kind.
// So far the columns that the services and report forms read.
class QAV_CORE_API XMaterialParamEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString def_value READ GetDefValue WRITE SetDefValue)
    Q_PROPERTY(int param_type READ GetParamType WRITE SetParamType)

public:
    XMaterialParamEntity();
    XMaterialParamEntity(const XMaterialParamEntity& other);
    XMaterialParamEntity* Clone() override { return new XMaterialParamEntity(*this); }

    Q_INVOKABLE const QString& GetDefValue() const { return defValue_; }
    Q_INVOKABLE XMaterialParamEntity& SetDefValue(const QString& value);
    Q_INVOKABLE int GetParamType() const { return paramType_; }
    Q_INVOKABLE XMaterialParamEntity& SetParamType(int value);

private:
    QString defValue_ = QString();
    int paramType_ = 0;
};

} // namespace qav::entity::material
