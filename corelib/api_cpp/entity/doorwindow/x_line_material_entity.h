// A line material (profile bar) placed in a window type.
#pragma once
#include "api_cpp/entity/x_opengl_material_base_entity.h"

namespace qav::entity::doorwindow {

// So far the bare type: curves name it among the materials they bend.
class QAV_CORE_API XLineMaterialEntity : public qav::core::XOpenglMaterialBaseEntity
{
    Q_OBJECT

public:
    XLineMaterialEntity();
    XLineMaterialEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name);
    XLineMaterialEntity(const XLineMaterialEntity& other);
    ~XLineMaterialEntity() override;

    XLineMaterialEntity* Clone() override;
};

} // namespace qav::entity::doorwindow
