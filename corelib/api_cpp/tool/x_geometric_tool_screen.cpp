// Geometric tool: rectangle and box tests, page fitting, screen mapping, pixel and dashed lines.
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/tool/x_geometric_tool_math.h"
#include <algorithm>

namespace qav::core {

using namespace geometry;

namespace {

// Both ends count as inside, and a and b may come in either order, which is why the rectangle and
// box tests below take any two opposite corners. A NaN for v gives false.
bool Between(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

// Points every L / N along a-b, an even number of them (the last pair closes on b).
template <typename V>
QVector<V> EvenlySpaced(const V& a, const V& b, double step)
{
    QVector<V> out;
    const double length = double((b - a).length());
    // A line shorter than 0.01 gives no points at all, not even its ends.
    if (float(length) < 0.01f)
        return out;
    // The floor of 0.01 keeps a step of 0 from making steps infinite and the loop below endless.
    const double steps = length / std::max(step, 0.01);
    // The test is strict, so b itself is not produced here. Length 10 with step 4 gives steps =
    // 2.5 and points at 0, 4 and 8; the odd count then adds b, making the dashes 0-4 and 8-10.
    // With step 3 the points are 0, 3, 6 and 9, and b is left out.
    for (qint64 k = 0; k < steps; ++k)
        out.append(a + (b - a) * float(double(k) / steps));
    if (out.size() % 2 == 1)
        out.append(b);
    return out;
}

} // namespace

// ---- Rectangles and boxes ----

bool XGeometricTool::IsPointInRect(const QVector2D& p, const QVector2D& c1, const QVector2D& c2)
{
    return IsPointInRect(p.x(), p.y(), c1.x(), c1.y(), c2.x(), c2.y());
}

bool XGeometricTool::IsPointInRect(double x, double y, const QVector3D& c1, const QVector3D& c2)
{
    return IsPointInRect(x, y, c1.x(), c1.y(), c2.x(), c2.y());
}

// The other overloads end up here. A point on the border is inside, and a rectangle of no width
// still holds the points on its line.
bool XGeometricTool::IsPointInRect(double x, double y, double x1, double y1, double x2, double y2)
{
    return Between(x, x1, x2) && Between(y, y1, y2);
}

// A rectangle is convex, so two ends inside mean the whole segment is inside. A segment that
// crosses the rectangle with an end outside gives false.
bool XGeometricTool::IsLineInRect(const QVector2D& a, const QVector2D& b, const QVector2D& c1, const QVector2D& c2)
{
    return IsPointInRect(a, c1, c2) && IsPointInRect(b, c1, c2);
}

// The z of both corners is ignored; the test is done in plan.
bool XGeometricTool::IsLineInRect(double x1, double y1, double x2, double y2, const QVector3D& c1, const QVector3D& c2)
{
    return IsLineInRect(x1, y1, x2, y2, c1.x(), c1.y(), c2.x(), c2.y());
}

bool XGeometricTool::IsLineInRect(double x1, double y1, double x2, double y2, double cx1, double cy1, double cx2,
                                  double cy2)
{
    return IsPointInRect(x1, y1, cx1, cy1, cx2, cy2) && IsPointInRect(x2, y2, cx1, cy1, cx2, cy2);
}

bool XGeometricTool::IsPointInCube(const QVector3D& p, const QVector3D& c1, const QVector3D& c2)
{
    return IsPointInCube(p.x(), p.y(), p.z(), c1.x(), c1.y(), c1.z(), c2.x(), c2.y(), c2.z());
}

bool XGeometricTool::IsPointInCube(double x, double y, double z, double x1, double y1, double z1, double x2,
                                   double y2, double z2)
{
    return Between(x, x1, x2) && Between(y, y1, y2) && Between(z, z1, z2);
}

// The ratio is height over width, so 0.8 is a page 5 wide and 4 high.
QRectF XGeometricTool::GetRectFBy4_5(const QRectF& r, double margin) { return GetRectFByRect(r, 0.8, margin); }

QRectF XGeometricTool::GetRectFByRect(const QRectF& r, double ratio, double margin)
{
    // The width leads at first: a 100 x 100 area with margin 10 and ratio 0.8 gives 80 x 64,
    // placed 10 from the left and 18 from the top.
    double w = r.width() - 2.0 * margin;
    double h = w * ratio;
    // When the height found from the width does not fit, the height leads and the width follows
    // from it. A 100 x 50 area with margin 10 first gives 80 x 64, then 30 high and 37.5 wide,
    // centred 31.25 from the left.
    if (r.height() < h) {
        h = r.height() - 2.0 * margin;
        w = h / ratio;
    }
    return QRectF(r.left() + (r.width() - w) / 2.0, r.top() + (r.height() - h) / 2.0, w, h);
}

// ---- Screen mapping ----

QPoint XGeometricTool::GetNormalizedScreen(const QVector2D& v, const QSize& size)
{
    // Maps -1..1 to 0..width, and y to 0..height upside down because screen y grows downwards. On
    // 800 x 600 the point (0.5, 0.5) lands on (600, 150). A coordinate of x = 1 gives the full
    // width, one past the last pixel column.
    const float x = float(size.width()) * ((v.x() + 1.0f) * 0.5f);
    const float y = float(size.height()) * ((1.0f - v.y()) * 0.5f);
    return QPoint(TruncToInt(x), TruncToInt(y));
}

QVector2D XGeometricTool::GetScreenNormalized(const QPoint& p, const QSize& size)
{
    // Results at or beyond the edge are pulled just inside it, so a pixel outside the widget still
    // gives a point within the open range -1..1.
    const auto clampUnit = [](float v) { return v <= -1.0f ? -0.9999f : v >= 1.0f ? 0.9999f : v; };
    const float w = float(size.width());
    const float h = float(size.height());
    // An empty widget (a minimised view) has no pixels to map: its centre rather than a NaN.
    const float x = w > 0 ? (float(p.x()) - w * 0.5f) / w * 2.0f : 0.0f;
    // The factor -2 turns y upwards again, undoing GetNormalizedScreen: on 800 x 600 the pixel
    // (600, 150) comes back as (0.5, 0.5).
    const float y = h > 0 ? (float(p.y()) - h * 0.5f) / h * -2.0f : 0.0f;
    return QVector2D(clampUnit(x), clampUnit(y));
}

QPoint XGeometricTool::GetSpaceScreen(const QMatrix4x4& m, const QSize& size, const QVector3D& p)
{
    // The matrix class divides by w when it maps a point, so m can be a full projection. The depth
    // is dropped afterwards, and a point outside the depth range still gets a pixel.
    const QVector3D mapped = m.map(p);
    return GetNormalizedScreen(QVector2D(mapped.x(), mapped.y()), size);
}

// ---- Pixel lines and dashed lines ----

QVector<QPoint> XGeometricTool::GetLinePoint(const QPoint& a, const QPoint& b)
{
    // Integer line stepping with both ends included; equal ends give one point. From (0,0) to
    // (3,1) the result is (0,0), (1,0), (2,1), (3,1).
    QVector<QPoint> out;
    const int sx = a.x() < b.x() ? 1 : -1;
    const int sy = a.y() < b.y() ? 1 : -1;
    // Widened before subtracting, since the difference of two int coordinates can exceed int.
    const qint64 dx = std::llabs(qint64(b.x()) - a.x());
    const qint64 dy = -std::llabs(qint64(b.y()) - a.y());
    // Holds twice the usual error term, so the two tests below need no further doubling and each
    // correction adds 2 * dy or 2 * dx.
    qint64 e = 2 * (dx + dy);
    int x = a.x();
    int y = a.y();
    for (;;) {
        out.append(QPoint(x, y));
        if (x == b.x() && y == b.y())
            break;
        // Both tests must see the error as it was at the start of the step, so changes gather in
        // next. Updating e in place would spoil the choice of a diagonal step.
        qint64 next = e;
        if (e >= dy) {
            if (x == b.x())
                break;
            next = e + 2 * dy;
            x += sx;
        }
        if (e <= dx) {
            if (y == b.y())
                break;
            next += 2 * dx;
            y += sy;
        }
        e = next;
    }
    return out;
}

void XGeometricTool::GetAllPointByLine(const QPoint& a, const QPoint& b, QVector<QPoint>& out)
{
    const double length = GetDistance(a, b);
    // Distinct pixels are at least 1 apart, so this is the case of equal ends.
    if (length < 1.0) {
        out.append(a);
        return;
    }
    out.append(a);
    if (length >= 2.0) {
        const float rad = float(DirectionAngle(double(b.x()) - a.x(), double(b.y()) - a.y()) * kPi / 180.0);
        const float cs = std::cos(rad);
        const float sn = std::sin(rad);
        // Walks in steps of one unit of length from a. Lengths from 1 up to 2 skip this loop and
        // give just the two ends.
        for (qint64 k = 1; k < length; ++k) {
            const QPoint p(TruncToInt(float(a.x()) + float(k) * cs), TruncToInt(float(a.y()) + float(k) * sn));
            // Truncation can put two steps on the same pixel. The search covers the whole list, so
            // points the caller had in out beforehand are not repeated either, and the cost grows
            // with the list.
            if (!out.contains(p))
                out.append(p);
        }
        // The last step may already have reached b, which must not be added twice.
        if (out.last() == b)
            return;
    }
    out.append(b);
}

// Handles upright and level lines; a slanting one leaves out unchanged. Points are appended in
// pairs, each pair being one dash.
void XGeometricTool::GetDottedLine(QList<QVector2D>& out, double x1, double y1, double x2, double y2, double step)
{
    step = std::max(step, 1.0);
    // Counts this call's points alone, because out may already hold others and its size would give
    // the wrong parity.
    qint64 appended = 0;
    if (std::fabs(x1 - x2) < kCoarse) {
        if (y1 > y2)
            std::swap(y1, y2);
        // Each position is computed from the start rather than summed up, so rounding does not
        // build up. From 0 to 10 with step 4 this gives 0, 4, 8, and the odd count closes the last
        // dash at 10.
        for (qint64 i = 0; y1 + double(i) * step < y2; ++i, ++appended)
            out.append(QVector2D(float(x1), float(y1 + double(i) * step)));
        if (appended % 2 == 1)
            out.append(QVector2D(float(x1), float(y2)));
    } else if (std::fabs(y1 - y2) < kCoarse) {
        if (x1 > x2)
            std::swap(x1, x2);
        for (qint64 i = 0; x1 + double(i) * step < x2; ++i, ++appended)
            out.append(QVector2D(float(x1 + double(i) * step), float(y1)));
        if (appended % 2 == 1)
            out.append(QVector2D(float(x2), float(y1)));
    }
}

// Unlike GetDottedLine this takes a line in any direction and keeps the order from a to b.
QVector<QVector2D> XGeometricTool::GetDottedLineCoord(const QVector2D& a, const QVector2D& b, double step)
{
    return EvenlySpaced(a, b, step);
}

QVector<QVector3D> XGeometricTool::GetDottedLineCoord3D(const QVector3D& a, const QVector3D& b, double step)
{
    return EvenlySpaced(a, b, step);
}

// ---- Marks ----

QVector3D XGeometricTool::GetPoint3By3D(const QVector3D& p, const QVector3D& q, double d)
{
    // Moves p by |d| within the upright plane through p and q, y being the height; the sign of d
    // picks the side.
    if (std::fabs(d) <= kZero)
        return p;
    const D3 dp(p), dq(q);
    const double l = std::hypot(dq.x - dp.x, dq.z - dp.z);
    // Straight above or below: no horizontal direction to go across; +x serves.
    if (l <= kZero)
        return (dp + D3(d, 0, 0)).ToVector();
    // The third point is p's plan position at q's height, which makes a right-angled triangle
    // whose angle splits d into a level part and a height part.
    const double theta = GetAngle3D(q, p, QVector3D(p.x(), q.y(), p.z())) * kPi / 180.0;
    const double sn = std::sin(theta);
    return QVector3D(float(dp.x + (dq.x - dp.x) / l * sn * d), float(dp.y + std::cos(theta) * d),
                     float(dp.z + (dq.z - dp.z) / l * sn * d));
}

namespace {

// The point at distance s across the line at its end point.
struct AcrossEnd
{
    // The point the offset starts from; base merely gives the direction of the line.
    QVector3D end;
    QVector3D base;
    QVector3D operator()(double s) const { return XGeometricTool::GetPoint3By3D(end, base, s); }
};

AcrossEnd AcrossEndOf(const qav::entity::doorwindow::XStraightLineEntity& line)
{
    return AcrossEnd{line.GetEndPoint(), line.GetBasePoint()};
}

} // namespace

// A size of 0 or less (or not a number) leaves the default line.
qav::entity::doorwindow::XStraightLineEntity XGeometricTool::GetArrow(
    const qav::entity::doorwindow::XStraightLineEntity& line, double size)
{
    qav::entity::doorwindow::XStraightLineEntity tick;
    // Written as a negated test so that NaN is refused too.
    if (!(size > 0.0))
        return tick;
    const AcrossEnd k = AcrossEndOf(line);
    tick.SetBasePoint(k(size));
    // The two points across the end are taken as a line of their own, so this offset is measured
    // across that pair, 2 * size from k(-size).
    tick.SetEndPoint(GetPoint3By3D(k(-size), k(size), -2.0 * size));
    return tick;
}

void XGeometricTool::GetArrow(const qav::entity::doorwindow::XStraightLineEntity& line, double size,
                              QList<QVector3D>& out)
{
    // Cleared before the size check, so a refused size leaves an empty list and not the previous
    // mark.
    out.clear();
    if (!(size > 0.0))
        return;
    const AcrossEnd k = AcrossEndOf(line);
    const double half = size / 2.0;
    // Corner, tip, corner, ready to be drawn as one open chain. With size 4 the corners start 2 to
    // either side of the end and move 4 from there. The pair is swapped for the last corner and
    // the sign of the distance with it.
    out << GetPoint3By3D(k(-half), k(half), -size) << k.end << GetPoint3By3D(k(half), k(-half), size);
}

void XGeometricTool::GetArrow(const qav::entity::doorwindow::XStraightLineEntity& line, double w, double h,
                              QList<QVector3D>& out)
{
    out.clear();
    if (!(w > 0.0) || !(h > 0.0))
        return;
    const AcrossEnd k = AcrossEndOf(line);
    const double half = w / 2.0;
    // For a line whose two ends have the same y the second corner is taken to the same side as the third.
    const double firstSide = k.base.y() != k.end.y() ? h : -h;
    // Runs from one side of the end, over the two far corners, to the other side: three sides of a
    // box, w across and h deep.
    out << k(-half) << GetPoint3By3D(k(-half), k(half), firstSide) << GetPoint3By3D(k(half), k(-half), -h)
        << k(half);
}

} // namespace qav::core
