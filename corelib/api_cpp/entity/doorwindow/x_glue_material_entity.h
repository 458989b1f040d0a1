// A liquid (sealant, glue) placed in a window type.
#pragma once
#include "api_cpp/entity/x_opengl_material_base_entity.h"

namespace qav::entity::doorwindow {

// So far the placement columns every placed material shares (window type, material type, position).
class QAV_CORE_API XGlueMaterialEntity : public qav::core::XOpenglMaterialBaseEntity
{
    Q_OBJECT

public:
    XGlueMaterialEntity();
    XGlueMaterialEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name);
    XGlueMaterialEntity(const XGlueMaterialEntity& other);
    ~XGlueMaterialEntity() override;

    XGlueMaterialEntity* Clone() override;
};

} // namespace qav::entity::doorwindow
