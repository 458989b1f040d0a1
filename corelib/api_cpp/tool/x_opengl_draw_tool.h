// Generators of 3-D solids for the OpenGL views.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_rotation_order.h"
#include <QColor>
#include <QVector3D>
#include <QVector>

namespace qav::ui::custom {
class XOpenglVerticesItem;
}

namespace qav::core {

// Static builders that append vertex items to the caller's list; the list owns them from then on.
class QAV_CORE_API XOpenglDrawTool
{
public:
    // A box centred on the centre point: the four sides as a strip, top and bottom as triangles.
    static void Draw3DRectangle(QVector<qav::ui::custom::XOpenglVerticesItem*>& items, const QColor& color,
                                const QVector3D& centre, double sizeX, double sizeY, double sizeZ);
    // A cylinder standing on its base circle at the centre point, turned about that point.
    static bool Draw3DCylinder(QVector<qav::ui::custom::XOpenglVerticesItem*>& items, const QColor& color,
                               const QVector3D& centre, int segments, double length, double radius,
                               XRotationOrder order, double angle1, double angle2, double angle3, XInfo& info);
};

} // namespace qav::core
