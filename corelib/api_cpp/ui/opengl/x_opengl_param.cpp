// The view parameters that every drawable operation reads.
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QVector4D>
#include <QtGlobal>

namespace qav::ui::custom {

using qav::core::XGeometricTool;

namespace {
float ClampNdc(float v) { return qBound(-0.9999f, v, 0.9999f); }
} // namespace

XOpenglParam::XOpenglParam()
{
    tagFont.setPointSize(50);
}

QVector2D XOpenglParam::GetLTSelectCursorPoint() const
{
    return QVector2D(ClampNdc(cursor_.x() - cursorHalfSize_.x()), ClampNdc(cursor_.y() + cursorHalfSize_.y()));
}

QVector2D XOpenglParam::GetRBSelectCursorPoint() const
{
    return QVector2D(ClampNdc(cursor_.x() + cursorHalfSize_.x()), ClampNdc(cursor_.y() - cursorHalfSize_.y()));
}

void XOpenglParam::SetSelectCursor(const QVector2D& centre, const QVector2D& halfSize)
{
    cursor_ = centre;
    cursorHalfSize_ = QVector2D(qAbs(halfSize.x()), qAbs(halfSize.y()));
}

QVector2D XOpenglParam::Project(const QVector3D& world, bool divideByW) const
{
    if (divideByW) {
        const QVector3D p = GetPVMMatrix().map(world);
        return QVector2D(p.x(), p.y());
    }
    const QVector4D p = GetPVMMatrix() * QVector4D(world, 1.0f);
    return QVector2D(p.x(), p.y());
}

bool XOpenglParam::IsInPickBox(const QVector2D& projected) const
{
    const QVector2D lt = GetLTSelectCursorPoint();
    const QVector2D rb = GetRBSelectCursorPoint();
    return XGeometricTool::IsPointInCube(QVector3D(projected, 0.0f), QVector3D(lt, 0.0f), QVector3D(rb, 0.0f));
}

QVector<QVector2D> XOpenglParam::GetPickBoxPolygon() const
{
    const QVector2D lt = GetLTSelectCursorPoint();
    const QVector2D rb = GetRBSelectCursorPoint();
    return {lt, QVector2D(rb.x(), lt.y()), rb, QVector2D(lt.x(), rb.y())};
}

bool XOpenglParam::IsSegmentInPickBox(const QVector2D& a, const QVector2D& b) const
{
    return XGeometricTool::GetContactLineAndPolygons(a, b, GetPickBoxPolygon(), 2);
}

} // namespace qav::ui::custom
