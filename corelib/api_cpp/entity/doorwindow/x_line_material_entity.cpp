// A line material (profile bar) placed in a window type.
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"

namespace qav::entity::doorwindow {

XLineMaterialEntity::XLineMaterialEntity() : XLineMaterialEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XLineMaterialEntity::XLineMaterialEntity(const QString& windowTypeId, const QString& materialTypeId,
                                         const QString& name)
    : XOpenglMaterialBaseEntity(windowTypeId, materialTypeId, name)
{
}

XLineMaterialEntity::XLineMaterialEntity(const XLineMaterialEntity& other) : XOpenglMaterialBaseEntity(other) {}

XLineMaterialEntity::~XLineMaterialEntity() = default;

XLineMaterialEntity* XLineMaterialEntity::Clone() { return new XLineMaterialEntity(*this); }

} // namespace qav::entity::doorwindow
