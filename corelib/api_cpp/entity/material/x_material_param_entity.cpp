// A parameter of materials: its default value and kind.
#include "api_cpp/entity/material/x_material_param_entity.h"

namespace qav::entity::material {

XMaterialParamEntity::XMaterialParamEntity() = default;

XMaterialParamEntity::XMaterialParamEntity(const XMaterialParamEntity& other)
    : XBaseEntity(other), defValue_(other.defValue_), paramType_(other.paramType_)
{
}

XMaterialParamEntity& XMaterialParamEntity::SetDefValue(const QString& value)
{
    SetColumnValue(defValue_, "def_value", value);
    return *this;
}

XMaterialParamEntity& XMaterialParamEntity::SetParamType(int value)
{
    SetColumnValue(paramType_, "param_type", value);
    return *this;
}

} // namespace qav::entity::material
