// A slab material (glass or panel sheet) placed in a window type.
#pragma once
#include "api_cpp/entity/x_opengl_material_base_entity.h"

namespace qav::entity::doorwindow {

// So far the bare type: curves name it among the materials they bend.
class QAV_CORE_API XSlabMaterialEntity : public qav::core::XOpenglMaterialBaseEntity
{
    Q_OBJECT

public:
    XSlabMaterialEntity();
    XSlabMaterialEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name);
    XSlabMaterialEntity(const XSlabMaterialEntity& other);
    ~XSlabMaterialEntity() override;

    XSlabMaterialEntity* Clone() override;

    // New entities owned by the caller that show the sheet on its own: for a sheet with an irregular
    // outline a copy at the origin with its dimension tags. The sheet does not carry an outline yet,
    // so every sheet is a regular one and the list is empty.
    QList<qav::core::XBaseEntity*> GetAloneSubEntityList() const;
};

} // namespace qav::entity::doorwindow
