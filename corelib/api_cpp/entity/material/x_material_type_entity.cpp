// A kind of material (profile, glass, hardware ...) of an enterprise's master data.
#include "api_cpp/entity/material/x_material_type_entity.h"

namespace qav::entity::material {

XMaterialTypeEntity::XMaterialTypeEntity() = default;
XMaterialTypeEntity::XMaterialTypeEntity(const XMaterialTypeEntity& other) : XBaseEntity(other), title_(other.title_) {}

XMaterialTypeEntity& XMaterialTypeEntity::SetTitle(const QString& value)
{
    SetColumnValue(title_, "title", value);
    return *this;
}

} // namespace qav::entity::material
