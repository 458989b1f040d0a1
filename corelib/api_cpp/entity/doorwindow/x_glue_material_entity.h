// A strip of glue or sealant placed in a window type.
#pragma once
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include <QColor>

namespace qav::entity::doorwindow {

// A placed material of the liquid kind: no data of its own; it draws as a bar of its shown length,
// width and thickness in its material type's colour with outlined edges.
class QAV_CORE_API XGlueMaterialEntity : public qav::core::XOpenglMaterialBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "material_type_id,polyline_id,semi_finished_id")

public:
    XGlueMaterialEntity();
    XGlueMaterialEntity(const QString& windowTypeId, const QString& materialTypeId, const QString& name);
    XGlueMaterialEntity(const XGlueMaterialEntity& other);
    ~XGlueMaterialEntity() override;

    XGlueMaterialEntity* Clone() override;
    // Writes the row through the glue service; false with the store's message when it refuses.
    bool Save(qav::core::XInfo& info) override;
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;

private:
    // The bar in local coordinates: top face at z = 0, bottom face at z = `bottom`.
    void GetOVIBy3DGlue(qav::core::XOpenglParam* param, QVector<qav::core::XOpenglVerticesItem*>& items,
                        const QColor& faceColor, const QColor& edgeColor, double lineWidth, double length,
                        double width, double bottom);
};

} // namespace qav::entity::doorwindow
