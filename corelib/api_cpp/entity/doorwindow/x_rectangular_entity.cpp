// A plain rectangle of a window type's drawing.
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/service/doorwindow/x_rectangular_service.h"

namespace qav::entity::doorwindow {

// Adds a caption, a service for saving and one shared spacing value to the quadrilateral base,
// which does the geometry. The spacing is static, so SetMinSpacing changes it for the whole
// process and not for a single rectangle.
double XRectangularEntity::m_minSpacing = 150.0;

XRectangularEntity::XRectangularEntity() : XOpenglQuadrilateralBaseEntity(qav::core::NULL_STRING)
{
    SetEntityName(50);
}

XRectangularEntity::XRectangularEntity(const QString& windowTypeId, const QVector3D& basePoint, double w, double h)
    : XOpenglQuadrilateralBaseEntity(windowTypeId, basePoint.x(), basePoint.y(), basePoint.z(), w, h)
{
    SetEntityName(50);
}

XRectangularEntity::XRectangularEntity(const XRectangularEntity& other) : XOpenglQuadrilateralBaseEntity(other)
{
    // Set again as in the other constructors, so the caption of a copy does not depend on what the
    // base copy constructor carries over.
    SetEntityName(50);
}

XRectangularEntity::~XRectangularEntity() = default;

XRectangularEntity* XRectangularEntity::Clone() { return new XRectangularEntity(*this); }

bool XRectangularEntity::Save(qav::core::XInfo& info)
{
    return qav::service::doorwindow::XRectangularService::GetService().Save(this, false, info);
}

bool XRectangularEntity::GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                                          QVector<qav::core::XOpenglVerticesItem*>& vertices,
                                                          QVector<qav::core::XOpenglTexturesItem*>& textures,
                                                          qav::core::XInfo& info)
{
    // The class name in the call is needed: without it this override would call itself without
    // end.
    return XOpenglQuadrilateralBaseEntity::GetOpenglVerticesAndTexturesList(param, vertices, textures, info);
}

} // namespace qav::entity::doorwindow
