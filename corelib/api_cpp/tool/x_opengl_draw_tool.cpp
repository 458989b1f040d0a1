// Generators of 3-D solids for the OpenGL views.
#include "api_cpp/tool/x_opengl_draw_tool.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QVector2D>
#include <QtMath>
#include <memory>

namespace qav::core {

using qav::ui::custom::XOpenglVerticesItem;

// Builds boxes and cylinders as vertex items appended to the caller's list, one item for each
// surface drawn with its own primitive. The box is computed straight from its centre and sizes and
// cannot be refused. The cylinder checks its measures first, takes its outline from CirclePoints,
// shares that outline between its ends and its side, and is turned last. A refused cylinder leaves
// the list untouched.
void XOpenglDrawTool::Draw3DRectangle(QVector<XOpenglVerticesItem*>& items, const QColor& color,
                                      const QVector3D& centre, double sizeX, double sizeY, double sizeZ)
{
    const float x0 = float(centre.x() - sizeX / 2), x1 = float(centre.x() + sizeX / 2);
    const float y0 = float(centre.y() - sizeY / 2), y1 = float(centre.y() + sizeY / 2);
    const float z0 = float(centre.z() - sizeZ / 2), z1 = float(centre.z() + sizeZ / 2);
    // Ten vertices make the eight triangles of four sides; the last two repeat the first two,
    // which closes the loop.
    auto* sides = new XOpenglVerticesItem(TriangleStrip, color, nullptr);
    sides->AppendVertices(x0, y0, z1)->AppendVertices(x0, y0, z0)->AppendVertices(x1, y0, z1)
        ->AppendVertices(x1, y0, z0)->AppendVertices(x1, y1, z1)->AppendVertices(x1, y1, z0)
        ->AppendVertices(x0, y1, z1)->AppendVertices(x0, y1, z0)->AppendVertices(x0, y0, z1)
        ->AppendVertices(x0, y0, z0);
    auto* caps = new XOpenglVerticesItem(Triangles, color, nullptr);
    caps->AppendVertices(x0, y0, z1)->AppendVertices(x1, y0, z1)->AppendVertices(x0, y1, z1)
        ->AppendVertices(x1, y0, z1)->AppendVertices(x1, y1, z1)->AppendVertices(x0, y1, z1)
        ->AppendVertices(x0, y0, z0)->AppendVertices(x1, y0, z0)->AppendVertices(x0, y1, z0)
        ->AppendVertices(x0, y0, z0)->AppendVertices(x0, y1, z0)->AppendVertices(x1, y1, z0);
    items.append(sides);
    items.append(caps);
}

namespace {
// The points of a full circle as the geometric tool's arc point list gives them: the segment count
// lowered to the circumference in model units when that is smaller, the last point repeating the first.
QVector<QVector2D> CirclePoints(double radius, const QVector2D& centre, int segments)
{
    const double length = 2 * M_PI * radius;
    int pieces = segments;
    // Small circles get fewer points: radius 2 has a circumference of about 12.57, so 36 segments
    // drop to 12 pieces.
    if (length < pieces)
        pieces = qMax(1, int(length));
    // `pieces` counts points including the repeated one, so there is one step less: 12 pieces give
    // 11 steps and 12 points.
    const int steps = qMax(1, pieces - 1);
    QVector<QVector2D> points;
    for (int i = 0; i < steps; ++i) {
        const double angle = qDegreesToRadians(360.0 * i / steps);
        points.append(centre + QVector2D(float(radius * qCos(angle)), float(radius * qSin(angle))));
    }
    // The closing point is written from the radius itself, not from the cosine of 360 degrees, so
    // it matches the first without rounding error.
    points.append(centre + QVector2D(float(radius), 0.0f));
    return points;
}
} // namespace

bool XOpenglDrawTool::Draw3DCylinder(QVector<XOpenglVerticesItem*>& items, const QColor& color,
                                     const QVector3D& centre, int segments, double length, double radius,
                                     XRotationOrder order, double angle1, double angle2, double angle3, XInfo& info)
{
    XLanguageContentType refusal = 0;
    // Only the first failing measure is reported. The negated comparisons below also refuse NaN,
    // which `length <= 0` would let through.
    if (segments < 3 || segments > 999)
        refusal = 10278;
    else if (!(length > 0))
        refusal = 10279;
    else if (!(radius > 0))
        refusal = 10142;
    if (refusal != 0) {
        info.Append(refusal);
        info.SetIsFunResult(false);
        return false;
    }
    const QVector<QVector2D> circle = CirclePoints(radius, centre.toVector2D(), segments);
    auto bottom = std::make_unique<XOpenglVerticesItem>(TriangleFan, color, nullptr);
    // The fan turns around its first vertex, so the centre has to come before the circle.
    bottom->AppendVertices(centre);
    for (const QVector2D& p : circle)
        bottom->AppendVertices(p.x(), p.y(), centre.z());
    // The copy has to be taken once the fan is complete and before anything is turned, while the
    // axis still runs along z.
    auto top = std::make_unique<XOpenglVerticesItem>(*bottom);
    top->Translate(0, 0, float(length));
    auto side = std::make_unique<XOpenglVerticesItem>(TriangleStrip, color, nullptr);
    const float topZ = float(centre.z() + length);
    // Top and bottom points alternate; the repeated last circle point closes the seam of the side.
    for (const QVector2D& p : circle) {
        side->AppendVertices(p.x(), p.y(), topZ);
        side->AppendVertices(p.x(), p.y(), centre.z());
    }
    // Moving the centre to the origin and back makes the turn go about the base centre. All three
    // parts take the same steps, or they would come apart.
    for (XOpenglVerticesItem* item : {bottom.get(), top.get(), side.get()}) {
        item->Translate(-centre.x(), -centre.y(), -centre.z());
        item->Rotate(order, float(angle1), float(angle2), float(angle3));
        item->Translate(centre.x(), centre.y(), centre.z());
    }
    // Until here the smart pointers own the parts; release hands each one to the list, in the
    // order bottom, top, side.
    items.append(bottom.release());
    items.append(top.release());
    items.append(side.release());
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::core
