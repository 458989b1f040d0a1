// Geometric tool: planes, line pairs, containment in space, rotations and arcs through three points.
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_geometric_tool_math.h"
#include <algorithm>
#include <limits>

namespace qav::core {

using namespace geometry;

// Measures the triangle's height over its longest side, a distance rather than an area. For
// (0,0,0), (4,0,0), (2,0.5,0) the cross product is 2, the longest side 4 and the height 0.5. Three
// equal points count as in line.
bool geometry::Collinear(const D3& a, const D3& b, const D3& c)
{
    const double longest = std::max({(b - a).Length(), (c - b).Length(), (c - a).Length()});
    if (longest <= kZero)
        return true;
    return (b - a).Cross(c - a).Length() / longest < kSame;
}

namespace {

// A vector without length gives the zero vector instead of dividing by zero.
D3 Unit(const D3& v)
{
    const double l = v.Length();
    return l <= kZero ? D3() : v * (1.0 / l);
}

// The centre of the circle through three points of space; false when they are in line.
bool CircleCentre3D(const D3& a, const D3& b, const D3& c, D3& centre)
{
    // With the first point as origin the centre follows from two sides and their normal. The
    // points (0,0,0), (2,0,0), (0,2,0) give w = (0,0,4) and the centre (1,1,0). centre is not
    // written on failure.
    const D3 u = b - a;
    const D3 v = c - a;
    const D3 w = u.Cross(v);
    const double ww = w.Dot(w);
    if (Collinear(a, b, c) || ww <= 0.0)
        return false;
    centre = a + (v.Cross(w) * u.Dot(u) + w.Cross(u) * v.Dot(v)) * (1.0 / (2.0 * ww));
    return true;
}

// Positive on the side that (b - a) x (c - a) points to, so swapping two of the plane's points
// flips the sign. Points in line have a zero normal and give 0 for every p.
double SignedPlaneDistance(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& p)
{
    const D3 n = Unit((D3(b) - D3(a)).Cross(D3(c) - D3(a)));
    return D3(p).Dot(n) - D3(a).Dot(n);
}

} // namespace

// ---- Planes and lines ----

bool XGeometricTool::GetVectorBy3Point(const QVector3D& a, const QVector3D& b, const QVector3D& c, QVector3D& n,
                                       XInfo& info)
{
    // On failure n keeps its old value. The result flag of info is not set on either path; callers
    // rely on the return value.
    if (GetIsCollinearBy3Point(a, b, c)) {
        info.Append(XLanguageContentType(10282));
        return false;
    }
    n = Unit((D3(b) - D3(a)).Cross(D3(c) - D3(a))).ToVector();
    return true;
}

// In line under the same-point tolerance rather than on an exact zero, which rounding misses for
// long members and finds by accident for needle triangles.
bool XGeometricTool::GetIsCollinearBy3Point(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    return Collinear(D3(a), D3(b), D3(c));
}

// The corners become floating-point points before any arithmetic, so large coordinates cannot
// overflow int in the products.
bool XGeometricTool::GetIsCollinearBy3Point(int x1, int y1, int x2, int y2, int x3, int y3)
{
    return Collinear(D3(x1, y1, 0), D3(x2, y2, 0), D3(x3, y3, 0));
}

// Coplanar when the tetrahedron's smallest height (over its largest face) is below the same-point
// tolerance; the exact-zero volume test stays as the first check.
bool XGeometricTool::IsCoplanar(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d)
{
    const D3 pa(a), pb(b), pc(c), pd(d);
    // Six times the volume of the tetrahedron. Divided by twice the area of a face it gives the
    // height over that face.
    const double det = std::fabs((pa - pb).Dot((pb - pc).Cross(pc - pd)));
    if (det <= kZero)
        return true;
    const double face = std::max({(pb - pa).Cross(pc - pa).Length(), (pb - pa).Cross(pd - pa).Length(),
                                  (pc - pa).Cross(pd - pa).Length(), (pc - pb).Cross(pd - pb).Length()});
    // The largest face gives the smallest height. If no face has an area, the four points are in
    // line and thus coplanar.
    return face <= kZero || det / face < kSame;
}

QVector3D XGeometricTool::GetUnitVector(const QVector3D& a, const QVector3D& b)
{
    return Unit(D3(b) - D3(a)).ToVector();
}

// The first three points alone define the plane; further ones are not looked at.
double XGeometricTool::GetDistance3DToPlane(const QVector<QVector3D>& pts, const QVector3D& p, XInfo& info)
{
    info.SetIsFunResult(false);
    if (pts.size() < 3) {
        info.Append(XLanguageContentType(10283));
        info.Append(QStringLiteral(":") + QString::number(pts.size()));
        info.Append(XLanguageContentType(48));
        info.SetError();
        return 0.0;
    }
    return GetDistance3DToPlane(pts[0], pts[1], pts[2], p, info);
}

// The distance is signed by the order of a, b and c. A failure also returns 0, so callers must
// read the result flag to tell it from a point on the plane.
double XGeometricTool::GetDistance3DToPlane(const QVector3D& a, const QVector3D& b, const QVector3D& c,
                                            const QVector3D& p, XInfo& info)
{
    info.SetIsFunResult(false);
    // Points in line span no plane: a failure, not a distance of 0 to nowhere.
    if (GetIsCollinearBy3Point(a, b, c)) {
        info.Append(XLanguageContentType(10282));
        info.SetError();
        return 0.0;
    }
    info.SetIsFunResult(true);
    return SignedPlaneDistance(a, b, c, p);
}

bool XGeometricTool::GetLinePlaneCrossP3D(const QVector3D& p1, const QVector3D& p2, const QVector3D& n, QVector3D& x,
                                          XInfo& info)
{
    // The plane passes through the origin with normal n. Starting at the end farther from it and
    // heading for the nearer one always leads towards the plane, which is why absolute values
    // suffice.
    const D3 dn(n), d1(p1), d2(p2);
    const double g1 = std::fabs(dn.Dot(d1));
    const double g2 = std::fabs(dn.Dot(d2));
    const D3 start = g1 < g2 ? d2 : d1;
    const D3 dir = g1 < g2 ? d1 - d2 : d2 - d1;
    const double g = g1 < g2 ? g2 : g1;
    const double t = std::fabs(dn.Dot(dir));
    // Parallel to the plane, or too nearly so to divide; x stays unwritten.
    if (t < double(std::numeric_limits<float>::epsilon())) {
        info.Append(XLanguageContentType(1028));
        return false;
    }
    // With n = +z, p1 = (0,0,3) and p2 = (4,0,-1), g is 3 and t is 4, so three quarters of the way
    // gives (3,0,0). The factor exceeds 1 when both ends lie on one side, and the point then lies
    // beyond the segment.
    x = (start + dir * (g / t)).ToVector();
    return true;
}

bool XGeometricTool::GetLinePlaneCrossP3D(const QVector3D& p1, const QVector3D& p2, const QVector3D& q0,
                                          const QVector3D& q1, const QVector3D& q2, QVector3D& x, XInfo& info)
{
    info.SetIsFunResult(false);
    QVector3D n;
    if (!GetVectorBy3Point(q0, q1, q2, n, info))
        return false;
    QVector3D local;
    // The overload wants a plane through the origin, so everything is shifted by q0 and the result
    // is shifted back below.
    if (!GetLinePlaneCrossP3D(p1 - q0, p2 - q0, n, local, info))
        return false;
    x = (D3(local) + D3(q0)).ToVector();
    info.SetIsFunResult(true);
    return true;
}

QVector3D XGeometricTool::GetLineSurfacesIntersection3D(const QVector3D& q0, const QVector3D& q1,
                                                        const QVector3D& q2, const QVector3D& l0,
                                                        const QVector3D& l1, XInfo& info)
{
    info.SetIsFunResult(false);
    // The normal may have any length, since it appears above and below the division for s and
    // cancels out.
    const D3 n = (D3(q0) - D3(q2)).Cross(D3(q1) - D3(q2));
    const D3 dir = D3(l0) - D3(l1);
    const double v = dir.Dot(n);
    // Also reached when the three plane points are in line, because n is then zero.
    if (std::fabs(v) <= kZero) {
        info.Append(XLanguageContentType(10433));
        info.SetWarning();
        return QVector3D();
    }
    // Runs from 0 at l1 to 1 at l0 and is not limited to that range: line and plane are both
    // endless here.
    const double s = (D3(q0) - D3(l1)).Dot(n) / v;
    info.SetIsFunResult(true);
    return (D3(l1) + dir * s).ToVector();
}

QVector3D XGeometricTool::GetLineSurfacesIntersection3D(const QVector3D& q0, const QVector3D& q1,
                                                        const QVector3D& q2, const QVector3D& l0,
                                                        const QVector3D& l1, bool& onSegment, bool& inTriangle,
                                                        XInfo& info)
{
    const QVector3D x = GetLineSurfacesIntersection3D(q0, q1, q2, l0, l1, info);
    // The two flags are written just when a crossing exists, so callers should give them a value
    // beforehand.
    if (info.GetIsFunResult()) {
        onSegment = IsPointInLine3D(l0, l1, x, 2);
        inTriangle = GetPointInTriangle3D(q0, q1, q2, x);
    }
    return x;
}

QVector3D XGeometricTool::GetLinePlaneCrossPByRange3D(const QVector3D& p1, const QVector3D& p2,
                                                      const QVector<QVector3D>& poly, XInfo& info, int n)
{
    info.SetIsFunResult(false);
    if (poly.size() <= 2) {
        info.Append(XLanguageContentType(10282));
        info.SetWarning();
        return QVector3D();
    }
    QVector3D x;
    // The plane comes from the first three corners, so an outline that starts with three corners
    // in line fails here.
    if (!GetLinePlaneCrossP3D(p1, p2, poly[0], poly[1], poly[2], x, info))
        return QVector3D();
    // A crossing outside the outline still returns its point; the result flag alone says it is
    // outside.
    info.SetIsFunResult(GetPointInPolyline3D(poly, x, n));
    return x;
}

void XGeometricTool::GetIsParallelBy3D(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d,
                                       XInfo& info)
{
    // The flag of info says whether the question could be answered; the answer itself is in the
    // parameter result.
    info.SetIsFunResult(false);
    const D3 u = D3(b) - D3(a);
    const D3 w = D3(d) - D3(c);
    if (u.Length() < kSame) {
        info.Append(QStringLiteral("第一条直线长度为0"));
        return;
    }
    if (w.Length() < kSame) {
        info.Append(QStringLiteral("第二条直线长度为0"));
        return;
    }
    info.SetIsFunResult(true);
    // Parallel when the directions drift apart by less than the tolerance over the longer line:
    // the raw cross product grows with both lengths and misses parallel 6 m members.
    const double drift = u.Cross(w).Length() / std::min(u.Length(), w.Length());
    if (drift < kSame) {
        info.AppendParam(QStringLiteral("result"), true);
        const D3 cv = D3(c) - D3(a);
        // The part of c - a along the first line; what remains is the distance of c from it.
        // overlap therefore means lying on the same endless line, not that the segments share a
        // stretch, and it is set for parallel lines alone.
        const D3 along = u * (cv.Dot(u) / u.Dot(u));
        info.AppendParam(QStringLiteral("overlap"), (cv - along).Length() < kSame);
    } else {
        info.AppendParam(QStringLiteral("result"), false);
    }
}

void XGeometricTool::GetFootDropByTwoLine3D(const QVector3D& a, const QVector3D& b, const QVector3D& c,
                                            const QVector3D& d, XInfo& info)
{
    info.SetIsFunResult(false);
    // Run first because it also refuses lines without length, and parallel lines would make the
    // divisor below vanish.
    GetIsParallelBy3D(a, b, c, d, info);
    if (!info.GetIsFunResult())
        return;
    // The parallel test set the flag for its own answer, so it must be lowered again before the
    // failures below.
    info.SetIsFunResult(false);
    if (info.GetParamByBool(QStringLiteral("result"))) {
        info.Append(QStringLiteral("在计算两条直线相互垂足的连线时，"));
        info.Append(QStringLiteral("平行线包含多条相互垂足连线，不是唯一"));
        return;
    }
    QVector3D x;
    bool onFirst = false;
    bool onSecond = false;
    if (IsLineIntersect3D(a, b, c, d, x, onFirst, onSecond, 2)) {
        info.Append(QStringLiteral("两直线相交，在同一个平面内，无法计算相互垂足"));
        return;
    }
    const D3 u = D3(b) - D3(a);
    const D3 w = D3(d) - D3(c);
    const D3 v = D3(c) - D3(a);
    const double uw = u.Dot(w);
    const double uu = u.Dot(u);
    const double ww = w.Dot(w);
    const double det = uw * uw - ww * uu;
    if (std::fabs(det) < kSame) {
        info.Append(QStringLiteral("数值不稳定，无法计算"));
        return;
    }
    // Both unknowns follow from the link being square to both lines. For (0,0,0)-(10,0,0) and
    // (4,-5,3)-(4,5,3), t2 is 0.5 and t1 is 0.4, giving the feet (4,0,0) and (4,0,3). The factors
    // are not limited to 0..1, so a foot may lie beyond its segment.
    const double t2 = (v.Dot(u) * uw - v.Dot(w) * uu) / (ww * uu - uw * uw);
    const double t1 = (t2 * uw + v.Dot(u)) / uu;
    info.SetIsFunResult(true);
    info.AppendParam(QStringLiteral("p1"), QVariant::fromValue((D3(a) + u * t1).ToVector()));
    info.AppendParam(QStringLiteral("p2"), QVariant::fromValue((D3(c) + w * t2).ToVector()));
}

// ---- Containment ----

bool XGeometricTool::GetPointPtRect(const QVector3D& o, const QVector3D& e1, const QVector3D& e2, const QVector3D& p)
{
    const QVector3D u = e1 - o;
    const QVector3D w = e2 - o;
    const QVector3D q = p - o;
    const float uu = QVector3D::dotProduct(u, u);
    const float ww = QVector3D::dotProduct(w, w);
    // Compared with squared lengths, so edges shorter than about 0.003 count as none.
    if (uu < 0.00001f || ww < 0.00001f)
        return false;
    // s and t are the shares of the two edges that p reaches when projected on them, so a distance
    // off the plane does not matter. The slack is a share too: 0.00001 of an edge 1000 long is
    // 0.01.
    const float s = QVector3D::dotProduct(q, u) / uu;
    const float t = QVector3D::dotProduct(q, w) / ww;
    return s >= -0.00001f && s <= 1.00001f && t >= -0.00001f && t <= 1.00001f;
}

bool XGeometricTool::GetPointInPolyline3D(const QVector<QVector3D>& poly, const QVector3D& p, int n)
{
    if (poly.size() < 3)
        return false;
    // The outline's own normal chooses the projection, not three possibly collinear corners.
    const D3 normal = Unit(NewellNormal(poly));
    // One axis is dropped to make the test flat. It must be one along which the normal has a part,
    // otherwise the outline would collapse to a line; an outline in a plane of constant x drops x
    // and keeps y and z.
    int drop = -1;
    if (std::fabs(normal.z) >= 0.0001)
        drop = 2;
    else if (std::fabs(normal.y) >= 0.0001)
        drop = 1;
    else if (std::fabs(normal.x) >= 0.0001)
        drop = 0;
    else
        return false;
    const auto project = [drop](const QVector3D& v) {
        return drop == 2 ? QVector2D(v.x(), v.y()) : drop == 1 ? QVector2D(v.x(), v.z()) : QVector2D(v.y(), v.z());
    };
    QVector<QVector2D> flat;
    flat.reserve(poly.size());
    for (const QVector3D& v : poly)
        flat.append(project(v));
    // The point is projected the same way, so its distance from the outline's plane plays no role.
    return GetPointInPolygonByCv(flat, project(p), n);
}

void XGeometricTool::GetPointInSelectCube3D(const QVector<QVector3D>& front, const QVector<QVector3D>& back,
                                            const QVector3D& p, XInfo& info)
{
    // Too few corners and a point outside both leave the flag false; only the first adds a
    // message.
    info.SetIsFunResult(false);
    if (front.size() < 4 || back.size() < 4) {
        info.Append(XLanguageContentType(10283));
        return;
    }
    const QVector3D &f0 = front[0], &f1 = front[1], &f2 = front[2], &f3 = front[3];
    const QVector3D &b0 = back[0], &b1 = back[1], &b2 = back[2];
    // The signs depend on corner order: the front normal must point out of the box, and back must
    // list its corners in the same order, each facing its front partner. A point on a face counts
    // as inside.
    const bool inside = SignedPlaneDistance(f0, f1, f2, p) <= 0 && SignedPlaneDistance(b0, b1, b2, p) >= 0
        && SignedPlaneDistance(b0, f0, f3, p) <= 0 && SignedPlaneDistance(f1, b1, b2, p) <= 0
        && SignedPlaneDistance(f3, f2, b2, p) <= 0 && SignedPlaneDistance(b0, b1, f1, p) <= 0;
    info.SetIsFunResult(inside);
}

// ---- Points, rotations and arcs ----

QVector3D XGeometricTool::GetPointByLine3D(const QVector3D& a, const QVector3D& b, double d)
{
    // Comes before the test of d, so equal points give the zero vector even for a distance of 0.
    if (a == b)
        return QVector3D();
    if (std::fabs(d) <= kZero)
        return a;
    const D3 dir = D3(b) - D3(a);
    // A negative d goes away from b, and one above the length goes past it. From (1,0,0) towards
    // (5,0,0), d = 2 gives (3,0,0) and d = -2 gives (-1,0,0).
    return (D3(a) + dir * (d / dir.Length())).ToVector();
}

QList<QVector3D> XGeometricTool::GetPointByLine3D(const QVector3D& a, const QVector3D& b, const QList<double>& ds)
{
    QList<QVector3D> out;
    // Equal points give an empty list here, where the single-point overload returns the zero
    // vector.
    if (a == b)
        return out;
    for (double d : ds)
        out.append(GetPointByLine3D(a, b, d));
    return out;
}

// The corner opposite a in the parallelogram with sides a-b and a-c: (0,0,0), (4,0,0) and (0,3,0)
// give (4,3,0).
QVector3D XGeometricTool::GetFourthPointSimple(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    return (D3(c) - D3(a) + D3(b)).ToVector();
}

QVector3D XGeometricTool::GetPointByRAndXAngle(const QVector3D& c, double r, double deg)
{
    if (std::fabs(r) <= kZero)
        return c;
    return (D3(c) + RotateAbout(D3(r, 0, 0), D3(0, 0, 1), deg)).ToVector();
}

QVector3D XGeometricTool::GetPointByRotate3D(const QVector3D& c, const QVector3D& p, XCoordinateAxis axis, double deg,
                                             double d)
{
    const D3 dc(c);
    const D3 v = D3(p) - dc;
    if (v.Length() <= kZero)
        return c;
    D3 turned = v;
    switch (axis) {
    // The diagonal is brought to unit length to match the other three axes.
    case XCA_ALL: turned = RotateAbout(v, Unit(D3(1, 1, 1)), deg); break;
    case XCA_X: turned = RotateAbout(v, D3(1, 0, 0), deg); break;
    case XCA_Y: turned = RotateAbout(v, D3(0, 1, 0), deg); break;
    case XCA_Z: turned = RotateAbout(v, D3(0, 0, 1), deg); break;
    default: break;
    }
    // Only the direction of the turned vector is used: the result lies d from c, whatever the
    // distance of p was.
    return GetPointByLine3D(c, (dc + turned).ToVector(), d);
}

QVector3D XGeometricTool::GetRotateAngle(const QVector3D& a, const QVector3D& p)
{
    const D3 da(a), dp(p);
    if ((dp - da).Length() <= kZero)
        return QVector3D();
    double ry = 0.0;
    // A positive turn about y carries +x towards -z, hence the reversed z difference. The offset
    // (3,0,-3) gives 45 degrees.
    if (std::fabs(da.z - dp.z) >= kCoarse)
        ry = DirectionAngle(dp.x - da.x, da.z - dp.z);
    else
        ry = dp.x < da.x ? 180.0 : 0.0;
    D3 q = dp;
    // Turning p back by ry brings it to the z of a, so the remaining angle can be read in the x-y
    // plane. The order matters: rz is meaningless before this step.
    if (std::fabs(ry) > 0.00001)
        q = da + RotateAbout(dp - da, D3(0, 1, 0), -ry);
    double rz = 0.0;
    if (std::fabs(da.y - q.y) < kCoarse)
        rz = da.x > q.x ? 180.0 : 0.0;
    else
        rz = DirectionAngle(q.x - da.x, q.y - da.y);
    return QVector3D(0.0f, float(ry), float(rz));
}

QVector3D XGeometricTool::GetVectorAngle3D(const QVector3D& a, const QVector3D& p)
{
    const D3 e = D3(p) - D3(a);
    if (e.Length() <= kZero)
        return QVector3D();
    // The second angle is the slope against the level plane, from the plan length and the height:
    // the offset (3,5,4) has plan length 5 and gives 45 degrees. The first takes z unreversed,
    // unlike GetRotateAngle.
    return QVector3D(0.0f, float(DirectionAngle(e.x, e.z)),
                     float(DirectionAngle(std::sqrt(e.x * e.x + e.z * e.z), e.y)));
}

// The rotations are multiplied onto whatever m already holds; it is not reset.
void XGeometricTool::SetRotationOrder(QMatrix4x4& m, XRotationOrder order, double ax, double ay, double az)
{
    const auto x = [&] { m.rotate(float(ax), 1.0f, 0.0f, 0.0f); };
    const auto y = [&] { m.rotate(float(ay), 0.0f, 1.0f, 0.0f); };
    const auto z = [&] { m.rotate(float(az), 0.0f, 0.0f, 1.0f); };
    switch (order) {
    // Each rotate multiplies on the right, so the last call acts on a point first, and XYZ turns
    // about x, then y, then z. With 90 degrees about x and z, XYZ takes (0,1,0) to (0,0,1), while
    // ZYX takes it to (-1,0,0).
    case XYZ: z(); y(); x(); break;
    case XZY: y(); z(); x(); break;
    case YXZ: z(); x(); y(); break;
    case YZX: x(); z(); y(); break;
    case ZXY: y(); x(); z(); break;
    case ZYX: x(); y(); z(); break;
    default: break;
    }
}

// Points in line have no circumcentre: the zero vector (the failure value of point results)
// instead of a non-finite point.
QVector3D XGeometricTool::GetCircleCenter3D(const QVector3D& a, const QVector3D& b, const QVector3D& c)
{
    D3 centre;
    if (!CircleCentre3D(D3(a), D3(b), D3(c), centre))
        return QVector3D();
    return centre.ToVector();
}

void XGeometricTool::GetArcPointList3D(const QVector3D& s, const QVector3D& m, const QVector3D& e, int count,
                                       QVector<QVector3D>& out, XInfo& info)
{
    info.SetIsFunResult(false);
    // A start equal to the end leaves two distinct points at most, too few to fix a circle.
    if (GetVector3dEqual(s, e, 2)) {
        info.Append(XLanguageContentType(10151));
        info.SetWarning();
        return;
    }
    const D3 ds(s), dm(m), de(e);
    D3 c;
    const bool found = CircleCentre3D(ds, dm, de, c);
    const double radius = (c - ds).Length();
    // The centre must also be as far from the end as from the start, which catches centres spoilt
    // by rounding on nearly straight input.
    if (!found || std::fabs(radius - (c - de).Length()) >= kSame) {
        info.Append(XLanguageContentType(10431));
        info.SetError();
        return;
    }
    // The sense of travel s -> m -> e: an inscribed triangle turns the way its circle is walked.
    const D3 travel = Unit((dm - ds).Cross(de - ds));
    QVector<D3> list{ds, dm, de};
    // Each round puts one point between every two neighbours, so the size runs 3, 5, 9, 17. count
    // is a lower limit: 10 gives 17 points, and 3 or less gives the three input points.
    while (list.size() < count) {
        QVector<D3> refined;
        refined.reserve(list.size() * 2 - 1);
        for (int i = 0; i + 1 < list.size(); ++i) {
            const D3& from = list[i];
            // The chord's middle seen from the centre, then pushed out to the radius. With the
            // centre at the origin, (5,0,0) and (0,5,0) have the middle (2.5,2.5,0), which becomes
            // about (3.54,3.54,0).
            const D3 middle = (from + list[i + 1]) * 0.5 - c;
            refined.append(from);
            // Two points opposite each other: the middle of their half circle lies a quarter
            // turn on in the sense of travel.
            const D3 dir = middle.Length() > radius * 1e-9 ? Unit(middle) : Unit(travel.Cross(from - c));
            refined.append(c + dir * radius);
        }
        refined.append(list.last());
        list = refined;
    }
    // The points are added behind those already in out, and a failure above leaves out unchanged.
    out.reserve(out.size() + list.size());
    for (const D3& p : list)
        out.append(p.ToVector());
    info.SetIsFunResult(true);
}

} // namespace qav::core
