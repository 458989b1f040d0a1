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
};

} // namespace qav::entity::doorwindow
