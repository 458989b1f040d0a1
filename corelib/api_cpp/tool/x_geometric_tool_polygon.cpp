// Geometric tool: polygon measures, tests, edge offsets, splitting, sorting and ear clipping into fans.
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_geometric_tool_math.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <opencv2/imgproc.hpp>
#include <vector>

namespace qav::core {

using namespace geometry;

namespace {

double TwiceSignedArea(const QVector<QVector2D>& poly)
{
    double sum = 0.0;
    const int count = poly.size();
    for (int i = 0; i < count; ++i) {
        const QVector2D& p = poly[i];
        const QVector2D& q = poly[(i + 1) % count];
        sum += double(p.x()) * q.y() - double(p.y()) * q.x();
    }
    return sum;
}

// The answer of GetPointInPolygonByCv where it is certain without OpenCV, or -1 where only OpenCV's
// own arithmetic can tell. OpenCV's signed distance (measured) counts in floats the edges a ray to
// the right crosses, the half-open rules below, and takes the least distance to an edge; the point
// is taken when that count is odd or that distance is under the tolerance. Two cases are exact:
// - a point on an edge parallel to an axis (float compares only): OpenCV's distance to that edge is
//   exactly 0, so the answer is yes while the tolerance is above 0 (a tolerance of 10^-n for large
//   n underflows to 0, and then OpenCV's 0 is no);
// - a point farther than `margin` from every edge: the float roundings of OpenCV's differences
//   (below 2^-24 each, about 10·2^-24·S on a distance or on the crossing test's cross product over
//   an edge's height, S being the largest distance from the point to a corner) cannot turn the sign
//   of any crossing nor bring a distance across the tolerance, so the count computed here in
//   doubles has OpenCV's parity and the distance is on the same side of the tolerance. The margin
//   is 10^-5·S, over 100 times that rounding.
// Everything else, and anything not finite, goes to OpenCV.
int KnownPointInPolygon(const QVector<QVector2D>& poly, const QVector2D& p, double tolerance)
{
    const int count = poly.size();
    const float px = p.x();
    const float py = p.y();
    if (!std::isfinite(px) || !std::isfinite(py))
        return -1;
    // Squared distances, one root each at the end (the floats' squares cannot overflow a double).
    double farthest2 = 0.0;
    double nearest2 = std::numeric_limits<double>::infinity();
    int crossings = 0;
    for (int i = 0; i < count; ++i) {
        const QVector2D& a = poly[i == 0 ? count - 1 : i - 1];
        const QVector2D& b = poly[i];
        if (!std::isfinite(b.x()) || !std::isfinite(b.y()))
            return -1;
        if ((a.y() == py && b.y() == py && std::min(a.x(), b.x()) <= px && px <= std::max(a.x(), b.x()))
            || (a.x() == px && b.x() == px && std::min(a.y(), b.y()) <= py && py <= std::max(a.y(), b.y())))
            return tolerance > 0 ? 1 : -1;
        const double dx = double(b.x()) - a.x();
        const double dy = double(b.y()) - a.y();
        const double dx1 = double(px) - a.x();
        const double dy1 = double(py) - a.y();
        const double dx2 = double(px) - b.x();
        const double dy2 = double(py) - b.y();
        const double toB2 = dx2 * dx2 + dy2 * dy2;
        farthest2 = std::max(farthest2, toB2);
        const double length2 = dx * dx + dy * dy;
        const double along = dx1 * dx + dy1 * dy;
        const double cross = dy1 * dx - dx1 * dy;
        double distance2;
        if (along <= 0 || length2 <= 0)
            distance2 = dx1 * dx1 + dy1 * dy1;
        else if (along >= length2)
            distance2 = toB2;
        else
            distance2 = cross * cross / length2;
        nearest2 = std::min(nearest2, distance2);
        if ((a.y() <= py && b.y() <= py) || (a.y() > py && b.y() > py) || (a.x() < px && b.x() < px))
            continue;
        crossings += (dy < 0 ? -cross : cross) > 0;
    }
    const double nearest = std::sqrt(nearest2);
    const double margin = 1e-5 * std::sqrt(farthest2);
    if (!(nearest > margin))
        return nearest < tolerance - margin ? 1 : -1;
    if (crossings % 2 == 1)
        return 1;
    if (nearest > tolerance + margin)
        return 0;
    if (nearest < tolerance - margin)
        return 1;
    return -1;
}

} // namespace

// The sum of the edge contributions: stable for collinear corners and any starting vertex.
D3 geometry::NewellNormal(const QVector<QVector3D>& poly)
{
    D3 n;
    const int count = poly.size();
    for (int i = 0; i < count; ++i) {
        const D3 p(poly[i]);
        const D3 q(poly[(i + 1) % count]);
        n.x += (p.y - q.y) * (p.z + q.z);
        n.y += (p.z - q.z) * (p.x + q.x);
        n.z += (p.x - q.x) * (p.y + q.y);
    }
    return n;
}

namespace {

QVector<QVector2D> ToVector2D(const QVector<QPoint>& pts)
{
    QVector<QVector2D> out;
    out.reserve(pts.size());
    for (const QPoint& p : pts)
        out.append(QVector2D(p));
    return out;
}

// The crossing of the line a-b with the edge p-q when it lies on the edge.
bool LineCrossesEdge(const QVector2D& a, const QVector2D& b, const QVector2D& p, const QVector2D& q, int n,
                     QVector2D& x)
{
    QVector3D cross;
    bool onLine = false;
    bool onEdge = false;
    if (!XGeometricTool::IsLineIntersect3D(QVector3D(a), QVector3D(b), QVector3D(p), QVector3D(q), cross, onLine,
                                           onEdge, n)
        || !onEdge)
        return false;
    x = QVector2D(cross.x(), cross.y());
    return true;
}

bool SegmentCrossesEdge(const QVector2D& a, const QVector2D& b, const QVector2D& p, const QVector2D& q, int n)
{
    QVector3D cross;
    bool onFirst = false;
    bool onSecond = false;
    return XGeometricTool::IsLineIntersect3D(QVector3D(a), QVector3D(b), QVector3D(p), QVector3D(q), cross, onFirst,
                                             onSecond, n)
        && onFirst && onSecond;
}

} // namespace

// ---- Measures ----

void XGeometricTool::GetPolylineArea(const QVector<QVector2D>& poly, XInfo& info)
{
    info.Clear();
    if (poly.size() < 3) {
        info.Append(XLanguageContentType(10144));
        info.SetError();
        return;
    }
    info.SetIsFunResult(true);
    info.AppendParam(QStringLiteral("value"), std::fabs(TwiceSignedArea(poly)) / 2.0);
}

void XGeometricTool::GetPolylineCentroid(const QVector<QVector2D>& poly, XInfo& info)
{
    GetPolylineArea(poly, info);
    if (!info.GetIsFunResult())
        return;
    const double area = TwiceSignedArea(poly) / 2.0;
    if (std::fabs(area) <= kZero) {
        // An outline without area has no centroid: a failure rather than a division by zero.
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("多边形面积为0，没有形心"));
        info.SetError();
        return;
    }
    double sx = 0.0;
    double sy = 0.0;
    const int count = poly.size();
    for (int i = 0; i < count; ++i) {
        const D2 p(poly[i]);
        const D2 q(poly[(i + 1) % count]);
        const double k = p.x * q.y - q.x * p.y;
        sx += (p.x + q.x) * k;
        sy += (p.y + q.y) * k;
    }
    info.AppendParam(QStringLiteral("x"), sx / (6.0 * area));
    info.AppendParam(QStringLiteral("y"), sy / (6.0 * area));
    info.SetIsFunResult(true);
}

// Half the cross product: the same value as Heron's formula, without its cancellation (and NaN)
// for long thin triangles.
double XGeometricTool::GetArea(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    return (D3(b) - D3(a)).Cross(D3(c) - D3(a)).Length() / 2.0;
}

double XGeometricTool::GetArea(const QVector2D& a, const QVector2D& b, const QVector2D& c)
{
    return GetArea(QVector3D(a), QVector3D(b), QVector3D(c));
}

QSizeF XGeometricTool::GetSizeByPolyline(const QVector<QVector2D>& poly)
{
    QVector2D min, max;
    if (!GetMinAndMaxPoint(poly, min, max, true))
        return QSizeF();
    return QSizeF(double(max.x()) - min.x(), double(max.y()) - min.y());
}

namespace {

// Applies `f` to each coordinate pair of two points of one type.
template <typename F>
QVector2D EachCoordinate(const QVector2D& a, const QVector2D& b, F f)
{
    return QVector2D(f(a.x(), b.x()), f(a.y(), b.y()));
}

template <typename F>
QVector3D EachCoordinate(const QVector3D& a, const QVector3D& b, F f)
{
    return QVector3D(f(a.x(), b.x()), f(a.y(), b.y()), f(a.z(), b.z()));
}

template <typename F>
QPoint EachCoordinate(const QPoint& a, const QPoint& b, F f)
{
    return QPoint(f(a.x(), b.x()), f(a.y(), b.y()));
}

// The corners of the box around `pts`, grown from `min` and `max` unless `init` starts them at the
// first point; false for no points.
template <typename Point>
bool MinAndMaxPoint(const QVector<Point>& pts, Point& min, Point& max, bool init)
{
    if (pts.isEmpty())
        return false;
    if (init)
        min = max = pts.first();
    for (const Point& p : pts) {
        min = EachCoordinate(min, p, [](auto u, auto v) { return std::min(u, v); });
        max = EachCoordinate(max, p, [](auto u, auto v) { return std::max(u, v); });
    }
    return true;
}

} // namespace

bool XGeometricTool::GetMinAndMaxPoint(const QVector<QVector2D>& pts, QVector2D& min, QVector2D& max, bool init)
{
    return MinAndMaxPoint(pts, min, max, init);
}

bool XGeometricTool::GetMinAndMaxPoint(const QVector<QVector3D>& pts, QVector3D& min, QVector3D& max, bool init)
{
    return MinAndMaxPoint(pts, min, max, init);
}

bool XGeometricTool::GetMinAndMaxPoint(const QVector<QPoint>& pts, QPoint& min, QPoint& max, bool init)
{
    return MinAndMaxPoint(pts, min, max, init);
}

int XGeometricTool::GetPolylinePointIndexByLeft(const QVector<QVector2D>& poly)
{
    int best = -1;
    for (int i = 0; i < poly.size(); ++i) {
        if (best < 0 || poly[i].x() < poly[best].x())
            best = i;
    }
    return best;
}

// ---- Tests ----

void XGeometricTool::GetIsSimplePolyline(const QVector<QVector2D>& poly, XInfo& info)
{
    info.SetIsFunResult(false);
    const int count = poly.size();
    if (count < 3) {
        info.Append(XLanguageContentType(10144));
        info.SetWarning();
        return;
    }
    for (int i = 0; i <= count - 3; ++i) {
        const int lastJ = i == 0 ? count - 2 : count - 1;
        for (int j = i + 2; j <= lastJ; ++j) {
            const QVector2D& a = poly[i];
            const QVector2D& b = poly[i + 1];
            const QVector2D& c = poly[j];
            const QVector2D& d = poly[(j + 1) % count];
            if (!IsLineIntersect(a, b, c, d))
                continue;
            info.Append(XLanguageContentType(10056));
            info.Append(XInfo::LINE_BREAK);
            info.Append(QStringLiteral("多边形中线段有相交，线段1坐标：") + PointText(a) + QStringLiteral("-")
                        + PointText(b) + QStringLiteral("，"));
            info.Append(QStringLiteral("线段2坐标：") + PointText(c) + QStringLiteral("-") + PointText(d));
            info.SetWarning();
            return;
        }
    }
    info.SetIsFunResult(true);
}

bool XGeometricTool::GetPointInPolygonByCv(const QVector<QVector2D>& poly, const QVector2D& p, int n)
{
    if (poly.isEmpty())
        return false;
    // Most tests of the bar optimiser are settled here, without building OpenCV's matrix.
    const int known = KnownPointInPolygon(poly, p, Tolerance(n));
    if (known >= 0)
        return known == 1;
    // Small outlines (the bar optimiser's rests, four points, tested millions of times by several
    // workers at once) are handed over from the stack: a heap block each made the workers queue on
    // the allocator's lock, and the GUI thread with them when it freed their events.
    constexpr int SMALL = 16;
    cv::Point2f small[SMALL];
    std::vector<cv::Point2f> large;
    cv::Point2f* points = small;
    if (poly.size() > SMALL) {
        large.resize(size_t(poly.size()));
        points = large.data();
    }
    for (int i = 0; i < poly.size(); ++i)
        points[i] = cv::Point2f(poly.at(i).x(), poly.at(i).y());
    const cv::Mat contour(poly.size(), 1, CV_32FC2, points);
    double distance = 0.0;
    try {
        distance = cv::pointPolygonTest(contour, cv::Point2f(p.x(), p.y()), true);
    } catch (const cv::Exception& e) {
        X_LOG_WARNING << "pointPolygonTest:" << e.what();
        return false;
    }
    return distance > 0 || std::fabs(distance) < Tolerance(n);
}

bool XGeometricTool::GetPointInPolygon(const QVector<QPoint>& poly, const QPoint& p)
{
    return GetPointInPolygonByCv(ToVector2D(poly), QVector2D(p), 0);
}

bool XGeometricTool::GetContactLineAndPolygons(const QVector2D& a, const QVector2D& b,
                                               const QVector<QVector2D>& poly, int n)
{
    if (GetPointInPolygonByCv(poly, a, n) || GetPointInPolygonByCv(poly, b, n))
        return true;
    const int count = poly.size();
    for (int i = 0; i < count; ++i) {
        if (SegmentCrossesEdge(a, b, poly[i], poly[(i + 1) % count], n))
            return true;
    }
    return false;
}

bool XGeometricTool::GetContactLineAndPolygons(const QPoint& a, const QPoint& b, const QVector<QPoint>& poly)
{
    return GetContactLineAndPolygons(QVector2D(a), QVector2D(b), ToVector2D(poly), 0);
}

bool XGeometricTool::GetContactBetweenPolygons(const QVector<QVector2D>& pa, const QVector<QVector2D>& pb, int n)
{
    if (pa.size() < 3 || pb.size() < 3)
        return false;
    for (const QVector2D& p : pb) {
        if (GetPointInPolygonByCv(pa, p, n))
            return true;
    }
    for (const QVector2D& p : pa) {
        if (GetPointInPolygonByCv(pb, p, n))
            return true;
    }
    for (int i = 0; i < pa.size(); ++i) {
        for (int j = 0; j < pb.size(); ++j) {
            if (SegmentCrossesEdge(pa[i], pa[(i + 1) % pa.size()], pb[j], pb[(j + 1) % pb.size()], n))
                return true;
        }
    }
    return false;
}

// ---- Edge operations and transformations ----

void XGeometricTool::GetLineByOffset(const QVector2D& a, const QVector2D& b, double d, QVector2D& a2, QVector2D& b2,
                                     XInfo& info)
{
    info.Clear();
    if (std::fabs(a.x() - b.x()) < kCoarse && std::fabs(a.y() - b.y()) < kCoarse) {
        info.Append(QStringLiteral("在生成偏移坐标时,"));
        info.Append(XLanguageContentType(10432));
        info.Append(QStringLiteral("p1:") + PointText(a) + QStringLiteral(",p2:") + PointText(b));
        info.SetWarning();
        return;
    }
    const D2 da(a), db(b);
    const D2 bTurned = Rotate(db, da, d >= 0 ? 90.0 : -90.0);
    const D2 aTurned = Rotate(da, db, d >= 0 ? -90.0 : 90.0);
    a2 = StepAlong(da, bTurned, std::fabs(d)).ToVector();
    b2 = StepAlong(db, aTurned, std::fabs(d)).ToVector();
    info.SetIsFunResult(true);
}

void XGeometricTool::GetLineTranslation(const QVector2D& a, const QVector2D& b, bool left, double d, QVector2D& a2,
                                        QVector2D& b2, XInfo& info)
{
    info.SetIsFunResult(false);
    if (a == b) {
        info.Append(XLanguageContentType(10432));
        info.SetWarning();
        return;
    }
    const D2 da(a), db(b);
    const D2 bTurned = Rotate(db, da, left ? 90.0 : -90.0);
    const D2 aTurned = Rotate(da, db, left ? -90.0 : 90.0);
    a2 = StepAlong(da, bTurned, d).ToVector();
    b2 = StepAlong(db, aTurned, d).ToVector();
    info.SetIsFunResult(true);
}

bool XGeometricTool::GetPolylineByPolyline(const QVector2D& a, const QVector2D& b, const QVector<QVector2D>& poly,
                                           QVector<QVector2D>& part1, QVector<QVector2D>& part2, int start, int n)
{
    const int count = poly.size();
    if (count < 1)
        return false;
    start = std::clamp(start, 0, count);
    QVector2D x;
    if (!GetPointInPolygonByCv(poly, a, n) && !GetPointInPolygonByCv(poly, b, n)) {
        int crossings = 0;
        for (int i = 0; i < count; ++i) {
            if (LineCrossesEdge(a, b, poly[i], poly[(i + 1) % count], n, x))
                ++crossings;
        }
        if (crossings == 0 || crossings % 2 == 1)
            return false;
    }
    bool crossed = false;
    for (int k = 0; k < count; ++k) {
        const int i = (start + k) % count;
        const QVector2D& vertex = poly[i];
        if (!LineCrossesEdge(a, b, vertex, poly[(i + 1) % count], n, x)) {
            (crossed ? part2 : part1).append(vertex);
            continue;
        }
        if (!crossed) {
            part1.append(vertex);
            part1.append(x);
            part2.append(x);
            crossed = true;
            continue;
        }
        part2.append(vertex);
        part2.append(x);
        part1.append(x);
        for (int rest = k + 1; rest < count; ++rest)
            part1.append(poly[(start + rest) % count]);
        break;
    }
    if (part1.size() >= 2 && part2.size() >= 2)
        return true;
    X_LOG_INFO << "在XGeometricTool::GetPolylineByPolyline中分隔多边形，出现分隔后的多边形点少于2个的异常";
    return false;
}

void XGeometricTool::MovePolylineVector(const QVector2D& target, QVector<QVector2D>& poly, int k)
{
    if (k < 0 || k >= poly.size())
        return;
    const QVector2D shift = target - poly[k];
    for (QVector2D& p : poly)
        p += shift;
}

QVector<QVector2D> XGeometricTool::SortCounterclockwise(const QVector<QVector2D>& poly)
{
    if (poly.size() < 3)
        return poly;
    double sx = 0.0;
    double sy = 0.0;
    for (const QVector2D& p : poly) {
        sx += p.x();
        sy += p.y();
    }
    const QVector2D mean(float(sx / poly.size()), float(sy / poly.size()));
    QVector<QPair<double, QVector2D>> keyed;
    keyed.reserve(poly.size());
    for (const QVector2D& p : poly)
        keyed.append(qMakePair(GetAngle(mean, p), p));
    // A stable sort: equal angles keep their order, as the exchange sort it replaces did.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    QVector<QVector2D> out;
    out.reserve(keyed.size());
    for (const auto& entry : keyed)
        out.append(entry.second);
    return out;
}

void XGeometricTool::PolylineVectorToQPolygon(const QVector<QVector2D>& poly, QPolygon& out, double scale,
                                              bool flipY)
{
    for (const QVector2D& p : poly) {
        const double y = flipY ? -double(p.y()) : double(p.y());
        out.append(QPoint(TruncToInt(double(p.x()) * scale), TruncToInt(y * scale)));
    }
}

QList<QVector3D> XGeometricTool::P2vToP3l(const QVector<QVector2D>& pts)
{
    QList<QVector3D> out;
    out.reserve(pts.size());
    for (const QVector2D& p : pts)
        out.append(QVector3D(p));
    return out;
}

QList<QVector2D> XGeometricTool::P3dToP2d(const QList<QVector3D>& pts)
{
    QList<QVector2D> out;
    out.reserve(pts.size());
    for (const QVector3D& p : pts)
        out.append(QVector2D(p.x(), p.y()));
    return out;
}

// ---- Triangulation ----

QVector3D XGeometricTool::GetUnitNormal3D(const QVector<QVector3D>& poly, int k, XInfo& info)
{
    info.SetIsFunResult(false);
    const int count = poly.size();
    if (count < 3) {
        info.Append(XLanguageContentType(10144));
        info.SetWarning();
        return QVector3D();
    }
    if (k < 0 || k >= count) {
        QString text = XLanguage::Tr(10358);
        if (text.contains(QLatin1String("%3")))
            text = text.arg(QStringLiteral("0"), QString::number(count - 1), QString::number(k));
        info.Append(text);
        info.SetWarning();
        return QVector3D();
    }
    const D3 prev(poly[(k + count - 1) % count]);
    const D3 next(poly[(k + 1) % count]);
    D3 normal = (D3(poly[k]) - prev).Cross(next - prev);
    const double base = (next - prev).Length();
    // A corner whose neighbours are (nearly) in line with it gives no direction of its own: the
    // normal of the whole outline serves instead.
    if (base <= kZero || normal.Length() / base < kSame)
        normal = NewellNormal(poly);
    const double length = normal.Length();
    if (length <= kZero) {
        info.Append(XLanguageContentType(10282));
        info.SetWarning();
        return QVector3D();
    }
    info.SetIsFunResult(true);
    return (normal * (1.0 / length)).ToVector();
}

bool XGeometricTool::GetPointInTriangle3D(const QVector3D& a, const QVector3D& b, const QVector3D& c,
                                          const QVector3D& p)
{
    const double alpha = GetAngle3D(p, a, b);
    const double beta = GetAngle3D(p, b, c);
    const double gamma = GetAngle3D(p, c, a);
    if (std::fabs(alpha - 180.0) < kCoarse || std::fabs(beta - 180.0) < kCoarse || std::fabs(gamma - 180.0) < kCoarse)
        return true;
    return int(alpha + beta + gamma + 0.5) == 360;
}

namespace {

// The ear test's search for points inside a candidate triangle. A box around the triangle, wider
// than the angle test's own tolerances, skips the points that cannot be inside.
class XEarTriangle
{
public:
    XEarTriangle(const QVector3D& a, const QVector3D& b, const QVector3D& c) : a_(a), b_(b), c_(c)
    {
        min_ = QVector3D(std::min({a.x(), b.x(), c.x()}), std::min({a.y(), b.y(), c.y()}),
                         std::min({a.z(), b.z(), c.z()}));
        max_ = QVector3D(std::max({a.x(), b.x(), c.x()}), std::max({a.y(), b.y(), c.y()}),
                         std::max({a.z(), b.z(), c.z()}));
        margin_ = 0.01f * (max_ - min_).length() + 1e-6f;
    }
    bool Contains(const QVector3D& p) const
    {
        for (int i = 0; i < 3; ++i) {
            if (p[i] < min_[i] - margin_ || p[i] > max_[i] + margin_)
                return false;
        }
        return XGeometricTool::GetPointInTriangle3D(a_, b_, c_, p);
    }

private:
    QVector3D a_, b_, c_, min_, max_;
    float margin_ = 0.0f;
};

int NextKept(const std::vector<bool>& removed, int from)
{
    const int count = int(removed.size());
    int i = (from + 1) % count;
    while (removed[size_t(i)])
        i = (i + 1) % count;
    return i;
}

} // namespace

void XGeometricTool::GetTriangleFanByPolyline3D(const QVector<QVector3D>& poly, int start,
                                                QVector<QVector<int>>& fans, XInfo& info)
{
    info.SetIsFunResult(false);
    const int count = poly.size();
    if (count < 3) {
        info.Append(XLanguageContentType(10144));
        info.SetWarning();
        return;
    }
    if (count == 3) {
        fans.append({0, 1, 2});
        info.SetIsFunResult(true);
        return;
    }
    const QVector3D cornerNormal = GetUnitNormal3D(poly, start, info);
    if (!info.GetIsFunResult())
        return;
    // The ears must turn like the whole outline; Newell's normal gives that for any start corner,
    // also a reflex or collinear one. A figure without area keeps the corner's normal.
    const D3 newell = NewellNormal(poly);
    const QVector3D normal = newell.Length() > kZero ? (newell * (1.0 / newell.Length())).ToVector() : cornerNormal;
    info.SetIsFunResult(false);

    std::vector<bool> removed(size_t(count), false);
    int remaining = count;
    QVector<int> fan;
    bool open = false;
    int budget = 99999;
    int u = 0, v = 1, w = 2;
    for (;;) {
        const D3 pu(poly[u]);
        const D3 e1 = D3(poly[v]) - pu;
        const D3 e2 = D3(poly[w]) - pu;
        const D3 t = e1.Cross(e2);
        const double tl = t.Length();
        // Collinear or repeated corners are ears of no area: clipping them always makes progress.
        bool ear = tl <= 1e-9 * e1.Length() * e2.Length() || e1.Length() <= kZero || e2.Length() <= kZero;
        if (!ear) {
            const D3 unit = t * (1.0 / tl);
            ear = std::fabs(unit.x - normal.x()) < 0.001 && std::fabs(unit.y - normal.y()) < 0.001
                && std::fabs(unit.z - normal.z()) < 0.001;
            if (ear) {
                const XEarTriangle triangle(poly[u], poly[v], poly[w]);
                for (int j = 0; j < count && ear; ++j) {
                    if (j != u && j != v && j != w && !removed[size_t(j)] && triangle.Contains(poly[j]))
                        ear = false;
                }
            }
        }
        if (ear) {
            if (open)
                fan.append(w);
            else
                fan = {u, v, w};
            removed[size_t(v)] = true;
            if (--remaining < 3)
                break;
            const int next = NextKept(removed, w);
            open = true;
            v = w;
            w = next;
        } else {
            if (!fan.isEmpty()) {
                fans.append(fan);
                fan.clear();
            }
            open = false;
            const int next = NextKept(removed, w);
            u = v;
            v = w;
            w = next;
        }
        if (--budget <= 0) {
            info.Append(QStringLiteral("将多边形分隔为扇形三角形列表，尝试次数过多"));
            info.SetWarning();
            return;
        }
    }
    if (!fan.isEmpty())
        fans.append(fan);
    info.SetIsFunResult(true);
}

void XGeometricTool::GetTriangleFanByPolyline(const QVector<QVector2D>& poly, QVector<QVector<int>>& fans,
                                              XInfo& info)
{
    QVector<QVector3D> space;
    space.reserve(poly.size());
    for (const QVector2D& p : poly)
        space.append(QVector3D(p));
    GetTriangleFanByPolyline3D(space, GetPolylinePointIndexByLeft(poly), fans, info);
}

void XGeometricTool::GetTriangleByPolyline(const QVector<QVector2D>& poly, QVector<QVector2D>& tris, XInfo& info)
{
    info.SetIsFunResult(false);
    QVector<QVector<int>> fans;
    GetTriangleFanByPolyline(poly, fans, info);
    if (!info.GetIsFunResult()) {
        info.Prepend(QStringLiteral("在转换为扇形三角形时出现异常："));
        return;
    }
    for (const QVector<int>& fan : fans) {
        for (int j = 1; j + 1 < fan.size(); ++j) {
            tris.append(poly[fan[0]]);
            tris.append(poly[fan[j]]);
            tris.append(poly[fan[j + 1]]);
        }
    }
}

} // namespace qav::core
