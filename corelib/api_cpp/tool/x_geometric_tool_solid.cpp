// Geometric tool: laying space outlines flat, rectangles in their plane, cutting chains by planes, cones.
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_geometric_tool_math.h"
#include <algorithm>

namespace qav::core {

using namespace geometry;

namespace {

// The turn that brings the unit normal n onto +z, built as the matrix class builds it (a normal
// along -z gives a null axis, which that class turns into the half turn p -> -p). False when no
// turn is needed.
bool TurnToZ(const QVector3D& n, QMatrix4x4& r)
{
    // Rounding can leave n.z slightly beyond 1, where acos would give NaN. Degrees are used
    // because the matrix class rotates in degrees.
    const double theta = std::acos(std::clamp(double(n.z()), -1.0, 1.0)) * 180.0 / kPi;
    // r is not written on this path, so callers must look at the return value before using it.
    if (theta < kSame)
        return false;
    r.setToIdentity();
    // The axis is square to both n and +z. For n = (1,0,0) it is (0,-1,0) with 90 degrees, which
    // carries +x onto +z.
    r.rotate(float(theta), QVector3D::crossProduct(n, QVector3D(0, 0, 1)).normalized());
    return true;
}

} // namespace

XInfo XGeometricTool::SpacePolylineToXOYPlane(const QVector<QVector3D>& poly, int k, QVector<QVector3D>& out)
{
    XInfo info;
    if (poly.size() < 3) {
        info.Clear();
        info.Append(XLanguageContentType(10144));
        return info;
    }
    // The first corner becomes the origin, so the turn about the origin leaves it in place and the
    // flattened outline lies at z = 0.
    const QVector3D origin = poly.first();
    QVector<QVector3D> moved;
    moved.reserve(poly.size());
    for (const QVector3D& p : poly)
        moved.append(p - origin);
    // out may already hold points from the caller; the turn below starts at this index and leaves
    // those alone.
    const int first = out.size();
    // Appended before the normal is known: if the normal fails, out keeps the shifted but unturned
    // points.
    out += moved;
    const QVector3D normal = GetUnitNormal3D(moved, k, info);
    if (!info.GetIsFunResult())
        return info;
    info.SetIsFunResult(false);
    QMatrix4x4 r;
    if (TurnToZ(normal, r)) {
        // With a normal of +x the shifted corners (0,0,0), (0,1,0), (0,0,1) become (0,0,0),
        // (0,1,0), (-1,0,0).
        for (int i = first; i < out.size(); ++i)
            out[i] = r.map(out[i]);
    }
    info.SetIsFunResult(true);
    return info;
}

XInfo XGeometricTool::SpacePolylineCreateRect(const QVector<QVector3D>& poly, int k, double w, double h, double dx,
                                              double dy, QVector<QVector3D>& out)
{
    // Flattens the outline, places the rectangle about its centroid in the flat plane and carries
    // the corners back. Nothing is added to out unless all steps succeed.
    XInfo info;
    if (poly.size() < 3) {
        info.Append(XLanguageContentType(10144));
        return info;
    }
    // Zero is let through and gives a rectangle shrunk to a line or a point.
    if (w < 0 || h < 0) {
        info.Append(QStringLiteral("矩形区域小于0：w=") + NumberText(w) + QStringLiteral(",h=") + NumberText(h));
        return info;
    }
    const QVector3D origin = poly.first();
    QVector<QVector3D> local;
    local.reserve(poly.size());
    for (const QVector3D& p : poly)
        local.append(p - origin);
    const QVector3D normal = GetUnitNormal3D(local, k, info);
    if (!info.GetIsFunResult())
        return info;
    QMatrix4x4 r;
    const bool turned = TurnToZ(normal, r);
    QVector<QVector2D> flat;
    flat.reserve(local.size());
    for (const QVector3D& p : local) {
        const QVector3D q = turned ? r.map(p) : p;
        // For a flat outline z is 0 here up to rounding, so dropping it loses nothing.
        flat.append(QVector2D(q.x(), q.y()));
    }
    // The centroid comes back as the parameters x and y of info, which are read below.
    GetPolylineCentroid(flat, info);
    if (!info.GetIsFunResult())
        return info;
    info.SetIsFunResult(false);
    // dx and dy shift the rectangle along the axes of the flattened plane, not those of space.
    // With the centroid at (5,5), w = 4, h = 2, dx = 1 and dy = 0 the corners run from (4,4) to
    // (8,6).
    const double x0 = info.GetParam(QStringLiteral("x")).toDouble() - w / 2.0 + dx;
    const double y0 = info.GetParam(QStringLiteral("y")).toDouble() - h / 2.0 + dy;
    const QVector3D corners[4] = {QVector3D(float(x0), float(y0), 0), QVector3D(float(x0 + w), float(y0), 0),
                                  QVector3D(float(x0 + w), float(y0 + h), 0), QVector3D(float(x0), float(y0 + h), 0)};
    // Undoes the steps in reverse order: first the turn, then the shift by the first corner.
    const QMatrix4x4 back = turned ? r.inverted() : QMatrix4x4();
    for (const QVector3D& corner : corners)
        out.append(back.map(corner) + origin);
    info.SetIsFunResult(true);
    return info;
}

void XGeometricTool::SlicingArcByFace(const QVector<QVector3D>& pts, const QVector3D& q0, const QVector3D& q1,
                                      const QVector3D& q2, QVector<QVector<QVector3D>>& pieces)
{
    // Each crossing point ends one piece and starts the next, so the pieces join without gaps. New
    // pieces are appended to those already there.
    const int n = pts.size();
    if (n == 0)
        return;
    XInfo info;
    // Index of the edge cut last, -1 while there is none; lastCross is the point on that edge.
    int last = -1;
    QVector3D lastCross;
    for (int e = 0; e + 1 < n; ++e) {
        info.SetIsFunResult(false);
        const QVector3D x = GetLineSurfacesIntersection3D(q0, q1, q2, pts[e], pts[e + 1], info);
        // The intersection is with the endless line through the edge, so the point must also lie
        // on the edge itself. Edges parallel to the plane fail the first test.
        if (!info.GetIsFunResult() || !IsPointInLine3D(pts[e], pts[e + 1], x, 2))
            continue;
        QVector<QVector3D> piece;
        if (last == -1) {
            piece = pts.mid(0, e + 1);
        } else {
            piece.append(lastCross);
            // The corners between the two cuts. With four points cut at X on edge 0 and Y on edge
            // 2, the pieces are p0 X, then X p1 p2 Y, then Y p3.
            piece += pts.mid(last + 1, e - last);
        }
        piece.append(x);
        pieces.append(piece);
        lastCross = x;
        last = e;
    }
    // The tail after the last cut. A chain that is never cut adds no piece at all, so the caller
    // must deal with the uncut chain.
    if (last != -1) {
        QVector<QVector3D> piece{lastCross};
        piece += pts.mid(last + 1);
        pieces.append(piece);
    }
}

QList<QVector3D> XGeometricTool::CreateCone3D(double r, const QVector3D& a, const QVector3D& b,
                                              QList<QVector3D>& base)
{
    // Builds two triangle fans over one rim: the result starts with the tip b, and base with the
    // centre a. With both ends at the same place the result is empty and base is unchanged.
    QList<QVector3D> result;
    const double d = (D3(b) - D3(a)).Length();
    if (d <= kZero)
        return result;
    const QVector3D v = b - a;
    const QVector3D up(0, 0, float(d));
    const double theta = std::acos(std::clamp(double(QVector3D::dotProduct(v.normalized(), up.normalized())), -1.0,
                                              1.0)) * 180.0 / kPi;
    QMatrix4x4 m;
    // The matrix class multiplies on the right, so the rotation acts on a point first and the
    // shift to a second. Swapping the calls would swing a about the origin.
    m.translate(a);
    // The axis v x up turns v onto up, so the negative angle turns up onto v and m.map(up) lands
    // on b.
    m.rotate(float(-theta), QVector3D::crossProduct(v, up));
    result.append(m.map(up));
    base.append(a);
    // From 390 down to 0 in steps of 15 gives 27 rim points, counter-clockwise seen from +z before
    // the turn.
    for (int phi = 390; phi >= 0; phi -= 15) {
        // The rim overlaps itself by 30 degrees, which closes it although pi is taken as 3.14.
        const float angle = float(phi) * 3.14f / 180.0f;
        const QVector3D p = m.map(QVector3D(float(r) * std::sin(angle), float(r) * std::cos(angle), 0.0f));
        result.append(p);
        base.append(p);
    }
    return result;
}

} // namespace qav::core
