// The value of one material parameter for one material.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {

class XMaterialEntity;
class XMaterialParamEntity;

// Holds the value text (for choice parameters the chosen items separated by ","); owns the
// material and the parameter objects it is given.
class QAV_CORE_API XMaterialParamValueEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "material_id:XMaterialEntity")
    Q_CLASSINFO("FreeProperties", "param_id")
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(QString param_id READ GetParamId WRITE SetParamId)
    Q_PROPERTY(QString value READ GetValue WRITE SetValue)

public:
    XMaterialParamValueEntity();
    XMaterialParamValueEntity(const QString& materialId, const QString& paramId, const QString& value);
    // Takes ownership of both objects.
    XMaterialParamValueEntity(XMaterialEntity* material, XMaterialParamEntity* param, const QString& value);
    XMaterialParamValueEntity(const XMaterialParamValueEntity& other);
    ~XMaterialParamValueEntity() override;
    XMaterialParamValueEntity* Clone() override { return new XMaterialParamValueEntity(*this); }

    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XMaterialParamValueEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetParamId() const { return paramId_; }
    Q_INVOKABLE XMaterialParamValueEntity& SetParamId(const QString& value);
    Q_INVOKABLE const QString& GetValue() const { return value_; }
    Q_INVOKABLE XMaterialParamValueEntity& SetValue(const QString& value);

    XMaterialEntity* GetMaterialEntity() const { return material_; }
    // Takes ownership; deletes the object held before unless it is the one given.
    XMaterialParamValueEntity& SetMaterialEntity(XMaterialEntity* material);
    XMaterialParamEntity* GetMaterialParamEntity() const { return param_; }
    XMaterialParamValueEntity& SetMaterialParamEntity(XMaterialParamEntity* param);

    void ToString(qav::core::XInfo& info) override;
    // Saves the row in its own transaction; the database's outcome is returned.
    bool Save(qav::core::XInfo& info) override;

private:
    QString materialId_ = qav::core::NULL_STRING;
    QString paramId_ = qav::core::NULL_STRING;
    QString value_;
    XMaterialEntity* material_ = nullptr;   // owned
    XMaterialParamEntity* param_ = nullptr; // owned
};

} // namespace qav::entity::material
