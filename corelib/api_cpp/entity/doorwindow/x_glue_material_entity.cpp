// A liquid (sealant, glue) placed in a window type.
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"

namespace qav::entity::doorwindow {

XGlueMaterialEntity::XGlueMaterialEntity() : XGlueMaterialEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XGlueMaterialEntity::XGlueMaterialEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name)
    : XOpenglMaterialBaseEntity(windowTypeId, materialTypeId, name)
{
}

XGlueMaterialEntity::XGlueMaterialEntity(const XGlueMaterialEntity& other) : XOpenglMaterialBaseEntity(other) {}

XGlueMaterialEntity::~XGlueMaterialEntity() = default;

XGlueMaterialEntity* XGlueMaterialEntity::Clone() { return new XGlueMaterialEntity(*this); }

} // namespace qav::entity::doorwindow
