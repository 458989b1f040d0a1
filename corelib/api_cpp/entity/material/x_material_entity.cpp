// A material of an enterprise's master data.
#include "api_cpp/entity/material/x_material_entity.h"

namespace qav::entity::material {

XMaterialEntity::XMaterialEntity() = default;
XMaterialEntity::XMaterialEntity(const XMaterialEntity& other) : XBaseEntity(other), typeId_(other.typeId_) {}

XMaterialEntity& XMaterialEntity::SetTypeId(const QString& value)
{
    SetColumnValue(typeId_, "type_id", value);
    return *this;
}

} // namespace qav::entity::material
