// A counted piece (fitting, screw) placed in a window type.
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"

namespace qav::entity::doorwindow {

XPartsMaterialEntity::XPartsMaterialEntity() : XPartsMaterialEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XPartsMaterialEntity::XPartsMaterialEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name)
    : XOpenglMaterialBaseEntity(windowTypeId, materialTypeId, name)
{
}

XPartsMaterialEntity::XPartsMaterialEntity(const XPartsMaterialEntity& other) : XOpenglMaterialBaseEntity(other) {}

XPartsMaterialEntity::~XPartsMaterialEntity() = default;

XPartsMaterialEntity* XPartsMaterialEntity::Clone() { return new XPartsMaterialEntity(*this); }

} // namespace qav::entity::doorwindow
