// A plain rectangle of a window type's drawing.
#pragma once
#include "api_cpp/entity/x_opengl_quadrilateral_base_entity.h"

namespace qav::entity::doorwindow {

// The quadrilateral base with its own caption and table; saved through XRectangularService.
class QAV_CORE_API XRectangularEntity : public qav::core::XOpenglQuadrilateralBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")

public:
    XRectangularEntity();
    XRectangularEntity(const QString& windowTypeId, const QVector3D& basePoint, double w, double h);
    XRectangularEntity(const XRectangularEntity& other);
    ~XRectangularEntity() override;

    XRectangularEntity* Clone() override;
    // Writes the row by the entity's state; false with the database's message when it fails.
    bool Save(qav::core::XInfo& info) override;
    bool GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                          qav::core::XInfo& info) override;

    virtual double GetMtx() const { return GetX(); }
    virtual double GetMty() const { return GetY(); }
    virtual double GetMtz() const { return GetZ(); }

    static double GetMinSpacing() { return m_minSpacing; }
    static void SetMinSpacing(double value) { m_minSpacing = value; }

private:
    static double m_minSpacing;
};

} // namespace qav::entity::doorwindow
