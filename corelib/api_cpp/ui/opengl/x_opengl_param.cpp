// The view parameters that every drawable operation reads.
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QVector4D>
#include <QtGlobal>

namespace qav::ui::custom {

using qav::core::XGeometricTool;

// Builds the view matrix from the camera and tests whether projected points or segments meet the
// box around the cursor. The box is computed from the cursor, pick size and view size on each
// call, so no stored copy can go stale. Project uses the three matrices as they stand, so
// UpdateViewMatrix must run after eye, centre or up changes.
XOpenglParam::XOpenglParam() = default;

void XOpenglParam::UpdateViewMatrix()
{
    // lookAt multiplies onto the existing matrix, so without the reset each call would pile up on
    // the last.
    viewMatrix.setToIdentity();
    viewMatrix.lookAt(eye, centre, up);
}

QVector2D XOpenglParam::GetLTSelectCursorPoint() const
{
    const float s = float(selectCursorSize);
    // The view spans 2 units, so s pixels are 2s / width: size 20 in a view 800 wide gives 0.05.
    // The view size must not be zero.
    float x = cursorNormalized.x() - 2.0f * s / float(viewSize.width());
    float y = cursorNormalized.y() + 2.0f * s / float(viewSize.height());
    if (x <= -1.0f)
        x = -0.9999f;
    if (y >= 1.0f)
        y = 0.9999f;
    return QVector2D(x, y);
}

QVector2D XOpenglParam::GetRBSelectCursorPoint() const
{
    const float s = float(selectCursorSize);
    float x = cursorNormalized.x() + 2.0f * s / float(viewSize.width());
    float y = cursorNormalized.y() - 2.0f * s / float(viewSize.height());
    if (x >= 1.0f)
        x = 0.9999f;
    if (y <= -1.0f)
        y = -0.9999f;
    return QVector2D(x, y);
}

void XOpenglParam::GetSelectRect(QVector<QPoint>& corners) const
{
    // Integer division: size 15 gives a half size of 7.
    const int k = selectCursorSize / 2;
    const int px = cursorPos.x();
    const int py = cursorPos.y();
    corners << QPoint(px - k, py + k) << QPoint(px + k, py + k) << QPoint(px + k, py - k) << QPoint(px - k, py - k);
}

QVector2D XOpenglParam::Project(const QVector3D& world, bool divideByW) const
{
    if (divideByW) {
        // map divides by w, while the product below does not; the two agree when w is 1, as in an
        // orthographic projection.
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
