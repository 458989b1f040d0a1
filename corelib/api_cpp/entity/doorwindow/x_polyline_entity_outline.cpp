// A window outline's arc expansion, segment middles, inside test, size and region names.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XGeometricTool;
using qav::core::XInfo;

// Turns the stored points into a flat 2D outline, replacing each arc segment with a run of short
// chords; the 3D outline, inside test and size all start from that expansion. GetIsBreak goes one
// step further and tests the 3D outline against a plane patch. Failure travels through an XInfo,
// and the callers that need no details keep a local one. The region methods are separate: they
// write and read dotted paths through the parent and child regions.
bool XPolylineEntity::GetPointByLine(const QVector<XPolylinePointEntity*>& points, QVector<QVector2D>& out,
                                     XInfo& info) const
{
    const int count = points.size();
    for (int i = 0; i < count; ++i) {
        const XPolylinePointEntity* p = points[i];
        // The last point of an open polyline has no successor, so it is added as a plain point
        // even if flagged as an arc; a closed one wraps round to point 0.
        const XPolylinePointEntity* n = i + 1 < count ? points[i + 1] : (isClose_ ? points[0] : nullptr);
        if (!p->GetIsArc() || !n) {
            out.append(p->GetBasePoint2D());
            continue;
        }
        const QVector2D s = p->GetBasePoint2D(), e = n->GetBasePoint2D();
        const double c = XGeometricTool::GetDistance(s, e);
        double a = -p->GetArchHeight();
        // The rise is capped at half the chord, a semicircle, with its sign kept: chord 10 and
        // arch height 8 give -8, then -5.
        if (std::fabs(a) > c / 2.0)
            a = std::copysign(c / 2.0, a);
        QVector<QVector2D> arc;
        XGeometricTool::GetArcPointListByAh(a, s, e, qav::core::XOpenglParam::ArcAccuracy + 1, arc, info);
        if (!info.GetIsFunResult())
            return false;
        out.append(s);
        // Both arc ends are skipped: s was just added and e is added as the start of the next
        // segment, so no corner appears twice.
        for (int k = 1; k + 1 < arc.size(); ++k)
            out.append(arc[k]);
    }
    // Runs on the expanded points, so the arcs' bulges count in the check as well as the corners.
    XGeometricTool::GetIsSimplePolyline(out, info);
    return info.GetIsFunResult();
}

void XPolylineEntity::GetPointByPolyline(QVector<QVector3D>& out)
{
    QVector<QVector2D> outline;
    XInfo local;
    // On failure out is left as the caller passed it.
    if (!GetPointByLine(GetPointVector(), outline, local))
        return;
    GetCoordTransform(outline, out);
}

bool XPolylineEntity::GetIsBreak(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d,
                                 QVector3D& cross)
{
    QVector<QVector3D> outline;
    GetPointByPolyline(outline);
    for (int i = 0; i + 1 < outline.size(); ++i) {
        XInfo local;
        // cross is overwritten on every attempt, so it is meaningful only when the method returns
        // true; the first segment that hits wins.
        cross = XGeometricTool::GetLinePlaneCrossPByRange3D(outline[i], outline[i + 1], {a, b, c, d}, local, 4);
        if (local.GetIsFunResult())
            return true;
    }
    return false;
}

QVector2D XPolylineEntity::GetMiddle(XPolylinePointEntity* p, XPolylinePointEntity* next) const
{
    // Without a successor the point itself stands in for the middle; without p the result is (0,
    // 0).
    if (!p || !next)
        return p ? p->GetBasePoint2D() : QVector2D();
    const QVector2D s = p->GetBasePoint2D(), e = next->GetBasePoint2D();
    const double c = XGeometricTool::GetDistance(s, e);
    double h = -p->GetArchHeight();
    // Same cap as in GetPointByLine, so the middle stays on the arc that is drawn.
    if (std::fabs(h) > c / 2.0)
        h = std::copysign(c / 2.0, h);
    const QVector2D m = XGeometricTool::GetPointByLine(s, e, c / 2.0);
    if (std::fabs(h) <= 1e-12)
        return m;
    // Turns the chord's end a quarter turn about its midpoint and uses |h| as the distance; the
    // sign of h picks the side of the chord.
    const QVector3D turned = XGeometricTool::GetPointByRotate3D(QVector3D(m, 0), QVector3D(e, 0), qav::core::XCA_Z,
                                                               h >= 0 ? 90.0 : -90.0, std::fabs(h));
    return turned.toVector2D();
}

bool XPolylineEntity::GetIsWithin(const QVector2D& p)
{
    // An open polyline encloses nothing, and an outline that fails to expand also counts as not
    // containing the point.
    if (!isClose_)
        return false;
    QVector<QVector2D> outline;
    XInfo local;
    if (!GetPointByLine(GetPointVector(), outline, local))
        return false;
    return XGeometricTool::GetPointInPolygonByCv(outline, p, 4);
}

QSizeF XPolylineEntity::GetSize()
{
    QVector<QVector2D> outline;
    XInfo local;
    GetPointByLine(GetPointVector(), outline, local);
    return XGeometricTool::GetSizeByPolyline(outline);
}

QString XPolylineEntity::GetRegionNameByRoot() const
{
    QString name;
    QString separator;
    // Climbs from this region to the root, putting each part in front: index 0 inside index 2 of
    // root "W" grows from "region0" to "region2.region0" to "W.region2.region0".
    for (const XPolylineEntity* p = this; p; p = p->parentRegion_) {
        const QString part = p->parentRegion_ ? QStringLiteral("region") + QString::number(p->regionIndex_) : p->GetName();
        name = part + separator + name;
        separator = QStringLiteral(".");
    }
    return name;
}

// Walks down one name part at a time (no recursion, no copies of the rest: a name of any length
// cannot exhaust the stack or take quadratic time).
XPolylineEntity* XPolylineEntity::GetRegionByName(const QString& name)
{
    XPolylineEntity* current = this;
    int from = 0;
    while (current) {
        const int dot = name.indexOf(QLatin1Char('.'), from);
        const QStringRef head = dot < 0 ? name.midRef(from) : name.midRef(from, dot - from);
        // Skips a leading own name, so "W.region2" and "region2" reach the same child when called
        // on "W".
        if (dot >= 0 && head == current->GetName()) {
            from = dot + 1;
            continue;
        }
        // Seven characters means "region" plus at least one more for the index.
        if (head.size() >= 7 && head.startsWith(QLatin1String("region"))) {
            const int i = head.mid(6).toInt();
            if (i < 0 || i >= current->subRegions_.size()) {
                X_LOG_DEBUG << QStringLiteral("多边形区域名称中的索引超出范围：") << i << QStringLiteral("，当前区域数量：")
                            << current->subRegions_.size();
                return nullptr;
            }
            current = current->subRegions_[i];
            if (dot < 0)
                return current;
            from = dot + 1;
            continue;
        }
        // A last part that is not a region index can only name the current entity itself.
        if (dot < 0)
            return head == current->GetName() ? current : nullptr;
        X_LOG_DEBUG << QStringLiteral("多边形区域名称格式错误：") << name.left(200);
        return nullptr;
    }
    return nullptr;
}

} // namespace qav::entity::doorwindow
