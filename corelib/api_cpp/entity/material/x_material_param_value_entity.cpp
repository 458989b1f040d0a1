// The value of one material parameter for one material.
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/material/x_material_param_value_service.h"

namespace qav::entity::material {

using qav::core::XInfo;
using qav::core::XLanguage;

// Links one material to one parameter and carries the value text between them. It can be built
// from bare ids or from the two objects, whose setters also copy their ids into the columns, so
// the row is complete either way. ToString names whichever objects are held, and Save passes the
// row to the service under a transaction guard.
XMaterialParamValueEntity::XMaterialParamValueEntity()
    : XMaterialParamValueEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString())
{
}

XMaterialParamValueEntity::XMaterialParamValueEntity(const QString& materialId, const QString& paramId,
                                                     const QString& value)
{
    SetEditPrivilegesTypeList({402});
    SetMaterialId(materialId);
    SetParamId(paramId);
    SetValue(value);
}

XMaterialParamValueEntity::XMaterialParamValueEntity(XMaterialEntity* material, XMaterialParamEntity* param,
                                                     const QString& value)
{
    SetEditPrivilegesTypeList({402});
    // The object setters fill the id columns too; for a null object the id keeps its NULL_STRING
    // start value.
    SetMaterialEntity(material);
    SetMaterialParamEntity(param);
    SetValue(value);
}

// Both objects are cloned since each value deletes its own, which makes a copy cost as much as
// copying the material and the parameter.
XMaterialParamValueEntity::XMaterialParamValueEntity(const XMaterialParamValueEntity& other)
    : XBaseEntity(other), materialId_(other.materialId_), paramId_(other.paramId_), value_(other.value_),
      material_(other.material_ ? other.material_->Clone() : nullptr),
      param_(other.param_ ? other.param_->Clone() : nullptr)
{
}

XMaterialParamValueEntity::~XMaterialParamValueEntity()
{
    // Deleting needs the complete types, which the header only forward-declares; a null pointer is
    // harmless here.
    delete material_;
    delete param_;
}

XMaterialParamValueEntity& XMaterialParamValueEntity::SetMaterialId(const QString& value)
{
    SetColumnValue(materialId_, "material_id", value);
    return *this;
}

XMaterialParamValueEntity& XMaterialParamValueEntity::SetParamId(const QString& value)
{
    SetColumnValue(paramId_, "param_id", value);
    return *this;
}

XMaterialParamValueEntity& XMaterialParamValueEntity::SetValue(const QString& value)
{
    SetColumnValue(value_, "value", value);
    return *this;
}

XMaterialParamValueEntity& XMaterialParamValueEntity::SetMaterialEntity(XMaterialEntity* material)
{
    // Without this test, passing the object already held would free it just before its id is read
    // below.
    if (material_ != material)
        delete material_;
    material_ = material;
    // A null material releases the object but keeps the material id, so the row still refers to
    // it.
    if (material)
        SetMaterialId(material->GetId());
    return *this;
}

XMaterialParamValueEntity& XMaterialParamValueEntity::SetMaterialParamEntity(XMaterialParamEntity* param)
{
    if (param_ != param)
        delete param_;
    param_ = param;
    // As with the material, the parameter id survives a null object.
    if (param)
        SetParamId(param->GetId());
    return *this;
}

void XMaterialParamValueEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    const auto pair = [](qav::core::XLanguageContentType id, const QString& value) {
        return QLatin1Char('[') + XLanguage::Tr(id) + QLatin1Char('=') + value + QLatin1Char(']');
    };
    QString text;
    // A value built from ids alone holds no objects, so its text shows the value without the two
    // names.
    if (material_)
        text += pair(104, material_->GetName());
    if (param_)
        text += pair(236, param_->GetName());
    text += pair(239, value_);
    info.Append(text);
}

bool XMaterialParamValueEntity::Save(XInfo& info)
{
    qav::core::XTransactionGuard guard;
    if (!qav::service::material::XMaterialParamValueService::GetService().Save(this, false, info))
        return false;
    // Without an active transaction the service's success is the final result; otherwise a failed
    // commit turns it into false and adds the error to info.
    if (guard.GetIsActive() && !guard.Commit()) { // no transaction in network mode
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    return true;
}

} // namespace qav::entity::material
