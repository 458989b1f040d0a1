// A list of coloured vertices drawn with one OpenGL primitive.
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QMatrix4x4>
#include <QtMath>

namespace qav::ui::custom {

using qav::core::XRotationOrder;

namespace {
// Post-multiplies the three axis rotations in the sequence the order names (for XYZ: z, y, x, so a
// point turns about x first).
void ApplyRotationOrder(QMatrix4x4& matrix, XRotationOrder order, float ax, float ay, float az)
{
    const auto x = [&] { matrix.rotate(ax, 1, 0, 0); };
    const auto y = [&] { matrix.rotate(ay, 0, 1, 0); };
    const auto z = [&] { matrix.rotate(az, 0, 0, 1); };
    switch (order) {
    case qav::core::XYZ: z(); y(); x(); break;
    case qav::core::XZY: y(); z(); x(); break;
    case qav::core::YXZ: z(); x(); y(); break;
    case qav::core::YZX: x(); z(); y(); break;
    case qav::core::ZXY: y(); x(); z(); break;
    case qav::core::ZYX: x(); y(); z(); break;
    default: break;
    }
}
} // namespace

XOpenglVerticesItem::XOpenglVerticesItem(qav::core::XOpenGLDrawMode mode, const QColor& color,
                                         qav::core::XOpenglBaseEntity* entity)
    : XOpenglItemBase(entity), mode_(mode), color_(color)
{
}

XOpenglVerticesItem::XOpenglVerticesItem(const XOpenglVerticesItem& other)
    : XOpenglItemBase(other), vertices_(other.vertices_), mode_(other.mode_), color_(other.color_),
      lineWidth_(other.lineWidth_), shininess_(other.shininess_), isStencil_(other.isStencil_)
{
}

XOpenglVerticesItem::~XOpenglVerticesItem() = default;

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(float x, float y, float z)
{
    vertices_ << x << y << z;
    return this;
}

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(const QVector3D& point)
{
    return AppendVertices(point.x(), point.y(), point.z());
}

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(const QVector<QVector3D>& points)
{
    for (const QVector3D& point : points)
        AppendVertices(point);
    return this;
}

XOpenglVerticesItem* XOpenglVerticesItem::AppendVertices(const QVector<QVector2D>& points, float z)
{
    for (const QVector2D& point : points)
        AppendVertices(point.x(), point.y(), z);
    return this;
}

QVector<QVector3D> XOpenglVerticesItem::GetVerticesListByVector3D() const
{
    QVector<QVector3D> points;
    points.reserve(GetVerticesCount());
    for (int i = 0; i + 2 < vertices_.size(); i += 3)
        points.append(QVector3D(vertices_.at(i), vertices_.at(i + 1), vertices_.at(i + 2)));
    return points;
}

void XOpenglVerticesItem::Translate(float dx, float dy, float dz)
{
    if (qAbs(dx) <= 1e-5f && qAbs(dy) <= 1e-5f && qAbs(dz) <= 1e-5f)
        return;
    for (int i = 0; i + 2 < vertices_.size(); i += 3) {
        vertices_[i] += dx;
        vertices_[i + 1] += dy;
        vertices_[i + 2] += dz;
    }
}

void XOpenglVerticesItem::LeftMatrix(const QMatrix4x4& matrix)
{
    for (int i = 0; i + 2 < vertices_.size(); i += 3) {
        const QVector3D p = matrix.map(QVector3D(vertices_.at(i), vertices_.at(i + 1), vertices_.at(i + 2)));
        vertices_[i] = p.x();
        vertices_[i + 1] = p.y();
        vertices_[i + 2] = p.z();
    }
}

void XOpenglVerticesItem::Rotate(XRotationOrder order, float ax, float ay, float az)
{
    if (qAbs(ax) <= 1e-5f && qAbs(ay) <= 1e-5f && qAbs(az) <= 1e-5f)
        return;
    QMatrix4x4 matrix;
    ApplyRotationOrder(matrix, order, ax, ay, az);
    for (int i = 0; i + 2 < vertices_.size(); i += 3) {
        const QVector3D p = matrix.map(QVector3D(vertices_.at(i), vertices_.at(i + 1), vertices_.at(i + 2)));
        vertices_[i] = p.x();
        vertices_[i + 1] = p.y();
        vertices_[i + 2] = p.z();
    }
}

} // namespace qav::ui::custom
