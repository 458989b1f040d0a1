// A counted piece (fitting, screw) placed in a window type.
#pragma once
#include "api_cpp/entity/x_opengl_material_base_entity.h"

namespace qav::entity::doorwindow {

// So far the placement columns every placed material shares (window type, material type, position).
class QAV_CORE_API XPartsMaterialEntity : public qav::core::XOpenglMaterialBaseEntity
{
    Q_OBJECT

public:
    XPartsMaterialEntity();
    XPartsMaterialEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name);
    XPartsMaterialEntity(const XPartsMaterialEntity& other);
    ~XPartsMaterialEntity() override;

    XPartsMaterialEntity* Clone() override;
};

} // namespace qav::entity::doorwindow
