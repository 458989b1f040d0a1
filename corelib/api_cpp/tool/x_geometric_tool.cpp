// Geometric tool: numbers, comparisons, distances, angles, points on lines, sides, segment crossings.
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_geometric_tool_math.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace qav::core {

using namespace geometry;

namespace geometry {

QString PointText(const QVector2D& p) { return XDataTypeTool::ToString(p); }

// Projects p onto the endless line through a and b. t is not limited to 0..1, so the foot may lie
// beyond either point. For a (0,0,0), b (10,0,0) and p (3,4,0), ab is (-10,0,0), t is -30/100 =
// -0.3 and the foot is (3,0,0).
static D3 FootDrop(const D3& a, const D3& b, const D3& p)
{
    // ab points from b to a, so t is negative for a foot on b's side; the same vector has to serve
    // in both the division and the step for the signs to cancel.
    const D3 ab = a - b;
    // With a and b in one place ab.Dot(ab) would be about 0 and the division meaningless, so a
    // itself is the foot.
    if (std::fabs(ab.x) <= kZero && std::fabs(ab.y) <= kZero && std::fabs(ab.z) <= kZero)
        return a;
    const double t = (p - a).Dot(ab) / ab.Dot(ab);
    return a + ab * t;
}

double PointLineDistance(const D3& a, const D3& b, const D3& p)
{
    // Points closer than 0.01 on every axis count as one point here, a test of its own made before
    // FootDrop's: the direction of so short a pair says little, and the distance to a is used
    // instead.
    if (std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01 && std::fabs(a.z - b.z) < 0.01)
        return (p - a).Length();
    return (p - FootDrop(a, b, p)).Length();
}

bool PointOnSegment(const D3& a, const D3& b, const D3& p, double tol)
{
    // Written as a negated "less than" so that a NaN distance is refused too.
    if (!(std::fabs(PointLineDistance(a, b, p)) < tol))
        return false;
    const double len = (b - a).Length();
    const double da = (p - a).Length();
    const double db = (p - b).Length();
    // By geometry da + db is at least len; a smaller sum comes from rounding alone and means the
    // point is between the ends.
    return std::fabs(da + db - len) < tol || len > da + db;
}

} // namespace geometry

// ---- Numbers and comparisons ----

double XGeometricTool::AngleToRadian(double deg) { return deg * kPi / 180.0; }
double XGeometricTool::RadianToAngle(double rad) { return rad * 180.0 / kPi; }

// Rounds at n decimals with halves going up, not away from zero: 2.5 at n = 0 gives 3, -2.5 gives
// -2. A negative n rounds to tens, hundreds and so on.
double XGeometricTool::Round(double x, int n)
{
    // The scaled value stays in double: a round trip through a 32-bit integer overflows for
    // large values and many decimals.
    const double scale = std::pow(10.0, n);
    // When x * 10^n overflows or is NaN, or the scale has shrunk to 0, x comes back unchanged
    // instead of turning into infinity or a division by zero.
    const double scaled = x * scale;
    if (!std::isfinite(scaled) || scale == 0.0)
        return x;
    return std::floor(scaled + 0.5) / scale;
}

// Rounds as Round does with no decimals and holds the result within int, since converting an
// out-of-range double to int is undefined. NaN gives 0; infinities pass through Round unchanged
// and end at the int limits.
int XGeometricTool::RoundMm(double mm)
{
    if (std::isnan(mm))
        return 0;
    const double rounded = Round(mm, 0);
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

bool XGeometricTool::GetDoubleEqual(double a, double b, int n) { return EqualUnder(a, b, n); }

// A linear scan with the tolerance of n; an empty list contains nothing.
bool XGeometricTool::GetContainsByDouble(const QList<double>& list, double x, int n)
{
    return std::any_of(list.begin(), list.end(), [&](double v) { return EqualUnder(v, x, n); });
}

// Each axis is compared on its own, so the points may differ by the full tolerance on both axes at
// once.
bool XGeometricTool::GetVector2dEqual(const QVector2D& a, const QVector2D& b, int n)
{
    return EqualUnder(a.x(), b.x(), n) && EqualUnder(a.y(), b.y(), n);
}

bool XGeometricTool::GetCompareByPoint(const QVector2D& a, const QVector2D& b, int n)
{
    return GetVector2dEqual(a, b, n);
}

bool XGeometricTool::GetVector3dEqual(const QVector3D& a, const QVector3D& b, int n)
{
    return EqualUnder(a.x(), b.x(), n) && EqualUnder(a.y(), b.y(), n) && EqualUnder(a.z(), b.z(), n);
}

bool XGeometricTool::GetCompareByPoint(const QVector3D& a, const QVector3D& b, int n)
{
    return GetVector3dEqual(a, b, n);
}

bool XGeometricTool::GetIsContainsPoint(const QList<QVector3D>& list, const QVector3D& p, int n)
{
    return std::any_of(list.begin(), list.end(), [&](const QVector3D& v) { return GetVector3dEqual(v, p, n); });
}

// ---- Distances and middles ----

double XGeometricTool::GetDistance(const QPoint& a, const QPoint& b)
{
    // The differences are taken in double, so coordinates at opposite ends of the int range do not
    // overflow.
    return std::hypot(double(b.x()) - a.x(), double(b.y()) - a.y());
}

double XGeometricTool::GetDistance(const QVector2D& a, const QVector2D& b) { return (D2(b) - D2(a)).Length(); }

double XGeometricTool::GetDistance3D(const QVector3D& a, const QVector3D& b) { return (D3(b) - D3(a)).Length(); }

double XGeometricTool::GetDistance3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return (D3(x2, y2, z2) - D3(x1, y1, z1)).Length();
}

QVector2D XGeometricTool::GetMiddle(const QVector2D& a, const QVector2D& b)
{
    return ((D2(a) + D2(b)) * 0.5).ToVector();
}

QVector3D XGeometricTool::GetMiddle3D(const QVector3D& a, const QVector3D& b)
{
    return ((D3(a) + D3(b)) * 0.5).ToVector();
}

// Shares the 3D helper, so the foot may lie outside a-b here too, and coinciding a and b give a.
QVector2D XGeometricTool::GetFootDrop(const QVector2D& a, const QVector2D& b, const QVector2D& p)
{
    return FootDrop(D3(D2(a)), D3(D2(b)), D3(D2(p))).XY().ToVector();
}

QVector3D XGeometricTool::GetFootDrop3D(const QVector3D& a, const QVector3D& b, const QVector3D& p)
{
    return FootDrop(D3(a), D3(b), D3(p)).ToVector();
}

double XGeometricTool::GetPointToLineDistance3D(const QVector3D& a, const QVector3D& b, const QVector3D& p)
{
    return PointLineDistance(D3(a), D3(b), D3(p));
}

// The distance is to the endless line, not to the segment: p far beyond b on the same line gives
// 0.
double XGeometricTool::GetPointToLineDistance(const QVector2D& a, const QVector2D& b, const QVector2D& p)
{
    return PointLineDistance(D3(D2(a)), D3(D2(b)), D3(D2(p)));
}

double XGeometricTool::GetPointToLineDistance(const QPointF& a, const QPointF& b, const QPointF& p)
{
    return GetPointToLineDistance(QVector2D(a), QVector2D(b), QVector2D(p));
}

// ---- Angles ----

double XGeometricTool::GetAngle(double dx, double dy) { return DirectionAngle(dx, dy); }

double XGeometricTool::GetAngle(const QVector2D& a, const QVector2D& b)
{
    return DirectionAngle(double(b.x()) - a.x(), double(b.y()) - a.y());
}

// The detour through float gives the same angle as the QVector2D overload for the same points;
// integers beyond 2^24 lose their last digits in it.
double XGeometricTool::GetAngle(const QPoint& a, const QPoint& b)
{
    return DirectionAngle(double(float(b.x())) - double(float(a.x())), double(float(b.y())) - double(float(a.y())));
}

// The turn at a from the ray towards b to the ray towards c. Directions of 350 for b and 10 for c
// give -340, which one added turn makes 20, so swapping b and c changes the result.
double XGeometricTool::GetAngle(const QVector2D& a, const QVector2D& b, const QVector2D& c)
{
    double r = GetAngle(a, c) - GetAngle(a, b);
    if (r < 0)
        r += 360.0;
    return r;
}

// The turn from direction a to direction b, from 0 up to 360; the inputs may be negative or span
// several turns.
double XGeometricTool::GetAngleIncluded(double a, double b)
{
    // fmod keeps the sign of its argument, so a turn is added before the second fmod: -30 becomes
    // 330. The second fmod also brings the 360 that results for 0 or a tiny negative back to 0.
    const auto fold = [](double x) { return std::fmod(std::fmod(x, 360.0) + 360.0, 360.0); };
    double r = fold(b) - fold(a);
    if (r < 0)
        r += 360.0;
    return r;
}

// A ray of zero length has no angle; 0 is returned (callers then treat the point as not inside).
static double UnsignedAngle(const D3& u, const D3& w)
{
    const double lu = u.Length();
    const double lw = w.Length();
    if (lu <= kZero || lw <= kZero)
        return 0.0;
    // Rounding can push the cosine of parallel rays just past 1 or -1, where acos returns NaN; the
    // clamp keeps the result within 0 to 180.
    const double c = std::clamp(u.Dot(w) / (lu * lw), -1.0, 1.0);
    return std::acos(c) * 180.0 / kPi;
}

double XGeometricTool::GetAngle3D(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    return UnsignedAngle(D3(b) - D3(a), D3(c) - D3(a));
}

// `dot` is optional and is filled even when a zero-length vector makes the angle 0. It is Qt's
// float product, while the angle is worked out separately in double.
double XGeometricTool::GetAngleDotProduct(const QVector3D& u, const QVector3D& w, double* dot)
{
    if (dot)
        *dot = double(QVector3D::dotProduct(u, w));
    return UnsignedAngle(D3(u), D3(w));
}

// ---- Points on lines ----

QVector2D XGeometricTool::GetPointByLine(const QVector2D& a, const QVector2D& b, double d)
{
    return StepAlong(D2(a), D2(b), d).ToVector();
}

QPoint XGeometricTool::GetPointByLine(const QPoint& a, const QPoint& b, int d)
{
    const QVector2D p = GetPointByLine(QVector2D(a), QVector2D(b), double(d));
    return QPoint(TruncToInt(p.x()), TruncToInt(p.y()));
}

QVector2D XGeometricTool::GetPointByLine(const QVector2D& a, double deg, double d)
{
    return (D2(a) + UnitOfAngle(deg) * d).ToVector();
}

QVector2D XGeometricTool::GetPointByLine(double x, double y, double deg, double d)
{
    return (D2(x, y) + UnitOfAngle(deg) * d).ToVector();
}

// The point at distance |d| from a, square to a-b; the sign of d picks the side. b gives only the
// direction, and its distance from a does not scale the result.
QVector2D XGeometricTool::GetPoint3(const QVector2D& a, const QVector2D& b, double d)
{
    if (std::fabs(d) <= kZero)
        return a;
    const D2 turned = Rotate(D2(b), D2(a), d > 0 ? -90.0 : 90.0);
    return StepAlong(D2(a), turned, std::fabs(d)).ToVector();
}

// Where the line through `base` at `deg` meets the horizontal line `offset` away in y: base (5,5),
// 90 degrees and offset 10 give (5,15). `out` is left untouched on false.
bool XGeometricTool::GetPointByAngleAndOffsetX(const QVector2D& base, double deg, double offset, QVector2D& out)
{
    if (std::fabs(deg - 180.0) < kSame)
        return false;
    // The 1000 units only fix a direction. The crossing is taken on endless lines and onFirst and
    // onSecond are not consulted, so it may lie farther out than these helper points.
    const D2 q = Rotate(D2(base.x() + 1000.0, base.y()), D2(base), deg);
    const double y = double(base.y()) + offset;
    QVector3D x;
    bool onFirst = false;
    bool onSecond = false;
    // A direction parallel to the horizontal line never meets it: that is a failure, not (0, 0).
    if (!IsLineIntersect3D(QVector3D(base), QVector3D(q.ToVector()), QVector3D(-1000.0f, float(y), 0.0f),
                           QVector3D(1000.0f, float(y), 0.0f), x, onFirst, onSecond, 2))
        return false;
    out = QVector2D(x.x(), x.y());
    return true;
}

// Mirrors b through the point a: a (10,0) and b (4,3) give (16,-3).
QVector2D XGeometricTool::GetImageCoord(const QVector2D& a, const QVector2D& b)
{
    return (D2(a) * 2.0 - D2(b)).ToVector();
}

// ---- Sides and orientation ----

bool XGeometricTool::GetSide(const QVector2D& a, const QVector2D& b, const QVector2D& p, double& side, XInfo& info,
                             int n)
{
    // Coinciding a and b define no line and so no side; `side` stays untouched and the warning
    // goes into `info`.
    if (GetVector2dEqual(a, b, n)) {
        info.Append(XLanguageContentType(10318));
        info.SetWarning();
        return false;
    }
    // Twice the signed area of the triangle a, b, p, so its size grows with the length of a-b and
    // 0 means p is on the line. For a (0,0), b (10,0) and p (0,5) it is 50.
    side = (double(b.y()) - p.y()) * (double(a.x()) - p.x()) - (double(a.y()) - p.y()) * (double(b.x()) - p.x());
    return true;
}

bool XGeometricTool::GetSide(const QPoint& a, const QPoint& b, const QPoint& p, int& side, XInfo& info)
{
    // Integer points are compared exactly, without the tolerance of the overload above.
    if (a == b) {
        info.Append(XLanguageContentType(10318));
        info.SetWarning();
        return false;
    }
    // 64-bit products: 32-bit ones overflow for coordinates beyond about 46,000. The result keeps
    // its sign when it does not fit an int.
    const qint64 s = (qint64(b.y()) - p.y()) * (qint64(a.x()) - p.x()) - (qint64(a.y()) - p.y()) * (qint64(b.x()) - p.x());
    side = int(std::clamp<qint64>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return true;
}

bool XGeometricTool::IsClockwise(const QVector2D& a, const QVector2D& b, const QVector2D& c)
{
    return GetAngle(c, a) > GetAngle(c, b);
}

// Sums the signed areas between each edge and the x axis, the last point joined to the first. With
// y upwards, (0,0), (0,10), (10,10), (10,0) sums to -100 and is clockwise; where y grows downwards
// the same order looks reversed. Polygons without area give false.
bool XGeometricTool::GetClockwise(const QList<QVector2D>& poly)
{
    if (poly.isEmpty())
        return false;
    double sum = 0.0;
    const int count = poly.size();
    for (int i = 0; i < count; ++i) {
        const QVector2D& p = poly[i];
        const QVector2D& q = poly[(i + 1) % count];
        sum -= (double(q.y()) + p.y()) * 0.5 * (double(q.x()) - p.x());
    }
    return sum < 0;
}

bool XGeometricTool::GetClockwise(const QVector<QPoint>& poly)
{
    if (poly.isEmpty())
        return false;
    double sum = 0.0;
    const int count = poly.size();
    for (int i = 0; i < count; ++i) {
        const QPoint& p = poly[i];
        const QPoint& q = poly[(i + 1) % count];
        // The sum and difference are widened to 64 bits before they become double, since either
        // can overflow an int.
        sum -= double(qint64(q.y()) + p.y()) * 0.5 * double(qint64(q.x()) - p.x());
    }
    return sum < 0;
}

// The shoelace sum, twice the signed area: (0,0), (10,0), (10,10), (0,10) gives 200. False does
// not prove a clockwise order, as fewer than three points or an area of about 0 give it too.
bool XGeometricTool::GetIsCounterclockwise(const QVector<QVector2D>& poly)
{
    const int count = poly.size();
    if (count < 3)
        return false;
    double twice = 0.0;
    for (int i = 0; i < count; ++i) {
        const QVector2D& p = poly[i];
        const QVector2D& q = poly[(i + 1) % count];
        twice += double(p.x()) * q.y() - double(p.y()) * q.x();
    }
    return twice > 1e-9;
}

bool XGeometricTool::GetIsCounterclockwise(const QVector<QPoint>& poly)
{
    const int count = poly.size();
    if (count < 3)
        return false;
    qint64 twice = 0; // 64-bit: 32-bit cross products overflow for real drawing coordinates
    for (int i = 0; i < count; ++i) {
        const QPoint& p = poly[i];
        const QPoint& q = poly[(i + 1) % count];
        twice += qint64(p.x()) * q.y() - qint64(p.y()) * q.x();
    }
    return double(twice) > 1e-9;
}

// ---- Segment intersection and containment ----

bool XGeometricTool::IsLineIntersect3D(const QVector3D& p1, const QVector3D& p2, const QVector3D& p3,
                                       const QVector3D& p4, QVector3D& x, bool& onFirst, bool& onSecond, int n)
{
    // The result tells whether the endless lines meet; onFirst and onSecond tell whether the
    // crossing lies on each segment. On false, x and both flags keep what the caller had in them.
    const D3 a(p1);
    const D3 d1 = D3(p2) - a;
    const D3 d2 = D3(p4) - D3(p3);
    const double l1 = d1.Length();
    const double l2 = d2.Length();
    if (l1 <= kZero || l2 <= kZero)
        return false;
    // For parallel directions the dot product equals the product of the lengths, up to its sign.
    if (std::fabs(std::fabs(d1.Dot(d2)) - l1 * l2) < kSame)
        return false;
    const D3 c = d1.Cross(d2);
    // cc equals l1² · l2² · sin² of the angle between the lines, so the bound below refuses angles
    // whose sine is at most 1e-9, however long the members are.
    const double cc = c.Dot(c);
    // Directions that are parallel to working precision have no crossing, whatever the
    // absolute test above says for long members.
    if (cc <= 1e-18 * (l1 * l1) * (l2 * l2))
        return false;
    const D3 w = D3(p3) - a;
    // Divided by the length of c, this volume is the gap between the two lines at their closest;
    // both tests must fail the lines before they count as skew.
    const double volume = std::fabs(c.Dot(w));
    // Skew lines: the coplanarity tolerance, widened to lines that pass within the same-point
    // tolerance of each other so that long real members still meet.
    if (volume > 1e-5 && volume / std::sqrt(cc) >= kSame)
        return false;
    // The position of the crossing along d1, 0 at p1 and 1 at p2. With p1 (0,0,0), p2 (10,0,0), p3
    // (4,-2,0), p4 (4,2,0), c is (0,0,40), cc is 1600 and s is 640/1600 = 0.4, so the crossing is
    // (4,0,0).
    const double s = w.Cross(d2).Dot(c) / cc;
    const D3 cross = a + d1 * s;
    const double tol = Tolerance(n);
    x = cross.ToVector();
    // The flags are worked out from the double crossing, not from the float copy in x. The
    // crossing is on the first line, so any gap between the lines counts against the tolerance of
    // onSecond.
    onFirst = PointOnSegment(a, D3(p2), cross, tol);
    onSecond = PointOnSegment(D3(p3), D3(p4), cross, tol);
    return true;
}

bool XGeometricTool::IsLineIntersect2D(const QVector2D& p1, const QVector2D& p2, const QVector2D& p3,
                                       const QVector2D& p4, QVector2D& x, bool& onFirst, bool& onSecond, int n)
{
    QVector3D cross;
    // The 3D call leaves the flags alone when it fails, so they are cleared first. x is still
    // written in that case and becomes (0,0).
    onFirst = false;
    onSecond = false;
    const bool ok = IsLineIntersect3D(QVector3D(p1), QVector3D(p2), QVector3D(p3), QVector3D(p4), cross, onFirst,
                                      onSecond, n);
    x = QVector2D(cross.x(), cross.y());
    return ok;
}

bool XGeometricTool::IsLineIntersectByPoint(const QPointF& p1, const QPointF& p2, const QPointF& p3,
                                            const QPointF& p4, QPointF& x, bool& onFirst, bool& onSecond, int n)
{
    QVector2D cross;
    const bool ok = IsLineIntersect2D(QVector2D(p1), QVector2D(p2), QVector2D(p3), QVector2D(p4), cross, onFirst,
                                      onSecond, n);
    x = cross.toPointF();
    return ok;
}

bool XGeometricTool::IsLineIntersectByPoint(const QPoint& p1, const QPoint& p2, const QPoint& p3, const QPoint& p4,
                                            QPoint& x, bool& onFirst, bool& onSecond)
{
    // The flags are decided on the crossing before its coordinates become integers, with the
    // tolerance for n = 0.
    QVector2D cross;
    const bool ok = IsLineIntersect2D(QVector2D(p1), QVector2D(p2), QVector2D(p3), QVector2D(p4), cross, onFirst,
                                      onSecond, 0);
    x = QPoint(TruncToInt(cross.x()), TruncToInt(cross.y()));
    return ok;
}

bool XGeometricTool::IsLineIntersectByPoint(const QPoint& p1, const QPoint& p2, const QPoint& p3, const QPoint& p4,
                                            QPoint& x)
{
    bool onFirst = false;
    bool onSecond = false;
    // True only when the crossing lies on both segments. x is written even when the result is
    // false, so it means something only after true.
    return IsLineIntersectByPoint(p1, p2, p3, p4, x, onFirst, onSecond) && onFirst && onSecond;
}

bool XGeometricTool::IsLineIntersect(const QVector2D& a, const QVector2D& b, const QVector2D& c, const QVector2D& d)
{
    // Segments whose bounding boxes are apart cannot meet. This also settles segments on one line,
    // for which the cross products below are all 0: (0,0)-(10,0) and (12,0)-(20,0) are told apart
    // only here.
    if (std::min(c.x(), d.x()) > std::max(a.x(), b.x()) || std::min(a.x(), b.x()) > std::max(c.x(), d.x())
        || std::min(c.y(), d.y()) > std::max(a.y(), b.y()) || std::min(a.y(), b.y()) > std::max(c.y(), d.y()))
        return false;
    const D2 da(a), db(b), dc(c), dd(d);
    // A positive product puts a and b strictly on the same side of c-d. A product of 0 passes, so
    // segments that merely touch count as meeting; the next test does the same for c and d against
    // a-b.
    if ((db - dc).Cross(dd - dc) * (da - dc).Cross(dd - dc) > 0)
        return false;
    if ((dd - da).Cross(db - da) * (dc - da).Cross(db - da) > 0)
        return false;
    return true;
}

// Tests the segment with its ends, not the endless line; n sets the tolerance for both the
// sideways distance and the overhang.
bool XGeometricTool::IsPointInLine3D(const QVector3D& a, const QVector3D& b, const QVector3D& p, int n)
{
    return PointOnSegment(D3(a), D3(b), D3(p), Tolerance(n));
}

} // namespace qav::core
