// Base of the self-painted chart widgets.
#include "api_cpp/ui/widget/x_base_chart.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QMatrix4x4>
#include <QPainter>
#include <QVector3D>

namespace qav::ui::custom {

using qav::core::XGeometricTool;

namespace {
// `point` turned by `degrees` about the z axis through `centre`.
QPointF Rotated(const QVector3D& point, const QVector3D& centre, float degrees)
{
    // Each call multiplies on the right, so the point meets them in reverse: centre moved to the
    // origin, turn, centre moved back. With centre (10,0), the point (15,0) turned by 90 becomes
    // (5,0), (0,5), then (10,5).
    QMatrix4x4 matrix;
    matrix.translate(centre);
    matrix.rotate(degrees, 0, 0, 1);
    matrix.translate(-centre);
    return matrix.map(point).toPointF();
}

// The segments of a connector from p1 to p2.
QVector<QLineF> Segments(const QVector3D& p1, const QVector3D& p2, int start, int end)
{
    const float x1 = p1.x(), y1 = p1.y(), x2 = p2.x(), y2 = p2.y();
    const float mx = x1 + (x2 - x1) * 0.5f;
    const float my = y1 + (y2 - y1) * 0.5f;
    QVector<QPointF> points;
    // With both directions in 0..2 this gives each pair its own number from 0 to 8. Horizontal
    // start (1) and Vertical end (2) give 5: along y1 to x2, then along x2 to y2.
    switch (start * 3 + end) {
    case 0: points = {{x1, y1}, {x2, y2}}; break;
    case 1: points = {{x1, y1}, {mx, y2}, {x2, y2}}; break;
    case 2: points = {{x1, y1}, {x2, my}, {x2, y2}}; break;
    case 3: points = {{x1, y1}, {mx, y1}, {x2, y2}}; break;
    case 4: points = {{x1, y1}, {mx, y1}, {mx, y2}, {x2, y2}}; break;
    case 5: points = {{x1, y1}, {x2, y1}, {x2, y2}}; break;
    case 6: points = {{x1, y1}, {x1, my}, {x2, y2}}; break;
    case 7: points = {{x1, y1}, {x1, y2}, {x2, y2}}; break;
    case 8: points = {{x1, y1}, {x1, my}, {x2, my}, {x2, y2}}; break;
    default: break;
    }
    QVector<QLineF> segments;
    for (int i = 1; i < points.size(); ++i)
        segments.append(QLineF(points.at(i - 1), points.at(i)));
    return segments;
}
} // namespace

XBaseChart::XBaseChart(QWidget* parent) : QFrame(parent) {}

XBaseChart::~XBaseChart() = default;

void XBaseChart::DrawArrow(QPainter& painter, const QColor& color, double size, const QLineF& line,
                           XChartDirection start, XChartDirection end)
{
    const QVector3D p1(float(line.x1()), float(line.y1()), 0.0f);
    const QVector3D p2(float(line.x2()), float(line.y2()), 0.0f);
    if (XGeometricTool::GetDistance3D(p1, p2) <= 1e-12)
        return;
    // Checked before the pair is combined, because a stray value could pass for another pair:
    // start 0 with end 4 would also give 4, the Horizontal/Horizontal shape.
    const bool validDirections = start >= 0 && start <= 2 && end >= 0 && end <= 2;
    const QVector<QLineF> segments = validDirections ? Segments(p1, p2, start, end) : QVector<QLineF>();
    // The painter belongs to the caller, so its brush and pen are put back at the end.
    const QBrush savedBrush = painter.brush();
    const QPen savedPen = painter.pen();
    painter.setBrush(QBrush(color, Qt::SolidPattern));
    painter.setPen(color);
    for (const QLineF& segment : segments)
        painter.drawLines(&segment, 1);
    if (size > 0 && !segments.isEmpty()) {
        const QVector3D a(float(segments.last().x1()), float(segments.last().y1()), 0.0f);
        const QVector3D b(float(segments.last().x2()), float(segments.last().y2()), 0.0f);
        // The last segment can be empty although the two ends differ: Horizontal then Vertical
        // from (0,0) to (10,0) ends with a segment from (10,0) to itself.
        const double length = XGeometricTool::GetDistance3D(a, b);
        // A last segment of no length has no direction to point in: it gets no head.
        if (length > 1e-12) {
            // The head's corners come from turning the middle point a quarter both ways about the
            // base. For a segment from (0,0) to (20,0) and size 8, base is (12,0) and middle
            // (16,0), giving corners (12,4) and (12,-4) with the tip at (20,0).
            const QVector3D base = XGeometricTool::GetPointByLine3D(a, b, length - size);
            const QVector3D middle = XGeometricTool::GetPointByLine3D(a, b, length - size * 0.5);
            const QPointF head[3] = {b.toPointF(), Rotated(middle, base, 90.0f), Rotated(middle, base, -90.0f)};
            painter.drawPolygon(head, 3, Qt::OddEvenFill);
        }
    }
    painter.setBrush(savedBrush);
    painter.setPen(savedPen);
}

} // namespace qav::ui::custom
