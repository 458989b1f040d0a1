// A slab material (glass or panel sheet) placed in a window type.
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"

namespace qav::entity::doorwindow {

XSlabMaterialEntity::XSlabMaterialEntity() : XSlabMaterialEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XSlabMaterialEntity::XSlabMaterialEntity(const QString& windowTypeId, const QString& materialTypeId,
                                         const QString& name)
    : XOpenglMaterialBaseEntity(windowTypeId, materialTypeId, name)
{
}

XSlabMaterialEntity::XSlabMaterialEntity(const XSlabMaterialEntity& other) : XOpenglMaterialBaseEntity(other) {}

XSlabMaterialEntity::~XSlabMaterialEntity() = default;

XSlabMaterialEntity* XSlabMaterialEntity::Clone() { return new XSlabMaterialEntity(*this); }

QList<qav::core::XBaseEntity*> XSlabMaterialEntity::GetAloneSubEntityList() const { return {}; }

} // namespace qav::entity::doorwindow
