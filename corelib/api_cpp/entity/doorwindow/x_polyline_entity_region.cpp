// Frame, post and region construction of a window outline: inner contour, frame records, the
// separators' cuts and the tree of regions between them.
#include "api_cpp/entity/doorwindow/x_polyline_coordinate_limit.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QRegExp>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

namespace qav::entity::doorwindow {

using qav::core::X_POLYLINE_FRAME;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XLanguageContentType;

namespace {

QVector3D V3(const QVector2D& p) { return QVector3D(p, 0); }

// The line `depth` to the left of a -> b.
void OffsetLine(const QVector2D& a, const QVector2D& b, double depth, QVector2D& l1, QVector2D& l2)
{
    l1 = XGeometricTool::GetPointByRotate3D(V3(a), V3(b), qav::core::XCA_Z, 90.0, depth).toVector2D();
    l2 = XGeometricTool::GetPointByRotate3D(V3(b), V3(a), qav::core::XCA_Z, -90.0, depth).toVector2D();
}

struct Circle
{
    QVector2D centre;
    double radius = 0.0;
};

// The arc from p to next moved `depth` inwards (to the left of travel).
Circle OffsetCircle(const XPolylinePointEntity* p, const XPolylinePointEntity* next, double depth)
{
    double r = 0.0;
    const QVector2D c = p->GetCenter(next, true, r);
    return {c, p->GetArchHeight() >= 0 ? r - depth : r + depth};
}

QString PointText(const QVector2D& p) { return qav::core::XDataTypeTool::ToString(p); }

void FailOffset(XInfo& info, const QString& where, const Circle& c)
{
    info.AppendList({10344, QStringLiteral("("), 1273, QStringLiteral(")"), where, 99, PointText(c.centre),
                     QStringLiteral(","), 100, QString::number(c.radius, 'g', 6)});
    info.SetWarning();
    info.SetIsFunResult(false);
}

// The depth of the frame along a -> b: frame offset plus the angle table's addition for its direction.
double Depth(double frameOffset, const QHash<int, double>& table, const QVector2D& a, const QVector2D& b)
{
    // An angle that is no number (points beyond float range) has no entry in the table.
    const double angle = XGeometricTool::Round(XGeometricTool::GetAngle(a, b), 0);
    const int key = std::isfinite(angle) ? int(std::fmod(angle, 360.0)) : 0;
    return frameOffset + table.value(key, 0.0);
}

// The smallest x and y over the live points of a region (its own corner, independent of old builds).
QVector2D MinCorner(const XPolylineEntity* region)
{
    QVector2D m(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    for (const XPolylinePointEntity* p : region->GetPointVector())
        m = QVector2D(std::min(m.x(), float(p->GetX())), std::min(m.y(), float(p->GetY())));
    return m;
}

// Refuses a size that does not fit the whole numbers of a region size.
bool IsWholeSize(double v) { return v >= 0.0 && v <= double(std::numeric_limits<int>::max()); }

} // namespace

void XPolylineEntity::InitFramePostRegion(XInfo& info)
{
    info.SetIsFunResult(true);
    if (!scriptUpdate_)
        return;
    if (!updateNeeded_) {
        bool ok = true;
        for (XPolylineEntity* region : subRegions_) {
            region->InitFramePostRegion(info);
            if (!info.GetIsFunResult()) {
                ok = false;
                break;
            }
        }
        info.SetIsFunResult(ok);
        return;
    }
    if (parentRegion_) {
        X_LOG_DEBUG << QStringLiteral("创建过程：刷新多边形---子区域，索引") << regionIndex_ << QStringLiteral("，级别")
                    << regionLevel_;
        TakeDisplayFromSeparator();
    } else {
        X_LOG_DEBUG << QStringLiteral("创建过程：刷新多边形---根区域");
        if (!isClose_) {
            info.Append(XLanguageContentType(10316));
            info.SetIsFunResult(false);
            return;
        }
        if (GetPointCount() < 2) {
            info.Append(XLanguageContentType(10145));
            info.SetIsFunResult(false);
            X_LOG_DEBUG << QStringLiteral("多段线最少需要2个坐标点");
            return;
        }
        if (!isDrawTag_)
            return;
        // Points read from a file or a database were never checked: an outline beyond the limit
        // keeps its previous build.
        const QVector<XPolylinePointEntity*> live = GetPointVector();
        for (int i = 0; i < live.size(); ++i) {
            if (!XPolylineCoordinateLimit::IsWithin(QStringLiteral("x") + QString::number(i), live[i]->GetX(), info)
                || !XPolylineCoordinateLimit::IsWithin(QStringLiteral("y") + QString::number(i), live[i]->GetY(), info))
                return;
        }
    }
    ClearDerived();
    QVector<QVector2D> outside;
    if (!BuildInnerContour(info) || !BuildRegionShape(info) || !BuildOutsideCorners(outside, info))
        return;
    BuildFrames(outside);
    const bool separatorsOk = BuildSeparators(info);
    BuildSharedFrames();
    BuildRegions(info);
    const bool regionsOk = info.GetIsFunResult();
    // A separator that could not be built, here or below, leaves the window incomplete: say so.
    info.SetIsFunResult(separatorsOk && regionsOk);
    updateNeeded_ = false;
}

void XPolylineEntity::TakeDisplayFromSeparator()
{
    const XPolylineSepEntity* s = regionSep_;
    if (!s)
        return;
    const bool left = regionLeftOrRight_;
    SetRegionType(left ? s->GetLeftRegionType() : s->GetRightRegionType());
    SetRegionShowType(left ? s->GetLeftShowType() : s->GetRightShowType());
    SetRegionPixelScale(left ? s->GetLeftPixelScale() : s->GetRightPixelScale());
    SetRegionPixelX(left ? s->GetLeftX() : s->GetRightX());
    SetRegionPixelY(left ? s->GetLeftY() : s->GetRightY());
}

namespace {

// One corner of the inner contour: where the segment O -> T moved in by d meets T -> U moved in by v.
struct Corner
{
    const XPolylineEntity* owner = nullptr;
    const QVector<XPolylinePointEntity*>* live = nullptr;
    QVector<QVector2D>* outline = nullptr; // the expanded outline, made once when two arcs meet
    const XPolylinePointEntity* o = nullptr;
    const XPolylinePointEntity* t = nullptr;
    const XPolylinePointEntity* u = nullptr;
    double d = 0.0;
    double v = 0.0;
    QVector2D position;
    double radius = 0.0; // the offset radius when T begins an arc
};

void CornerOfLines(Corner& k)
{
    QVector2D a1, a2, b1, b2;
    OffsetLine(k.o->GetBasePoint2D(), k.t->GetBasePoint2D(), k.d, a1, a2);
    OffsetLine(k.t->GetBasePoint2D(), k.u->GetBasePoint2D(), k.v, b1, b2);
    bool on1 = false, on2 = false;
    // Collinear neighbours have no corner: the point moves by the depth to the left.
    if (!XGeometricTool::IsLineIntersect2D(a1, a2, b1, b2, k.position, on1, on2, 2))
        k.position = a2;
}

bool CornerLineToArc(Corner& k, XInfo& info)
{
    QVector2D a1, a2, p1, p2;
    OffsetLine(k.o->GetBasePoint2D(), k.t->GetBasePoint2D(), k.d, a1, a2);
    const Circle c = OffsetCircle(k.t, k.u, k.v);
    bool tangent = false, on1 = false, on2 = false;
    if (!XGeometricTool::GetLineCircleIntersect(a1, a2, c.centre, c.radius, tangent, p1, p2, on1, on2)) {
        FailOffset(info, QStringLiteral(":p1[") + PointText(k.o->GetBasePoint2D()) + QStringLiteral(",")
                       + PointText(k.t->GetBasePoint2D()) + QStringLiteral("]"), c);
        return false;
    }
    // The tool lists the crossing behind the foot of the centre first; the corner is the one at the
    // end of O -> T.
    k.position = tangent || XGeometricTool::GetDistance(p1, a2) <= XGeometricTool::GetDistance(p2, a2) ? p1 : p2;
    k.radius = c.radius;
    return true;
}

bool CornerArcToLine(Corner& k, XInfo& info)
{
    QVector2D l1, l2, p1, p2;
    OffsetLine(k.t->GetBasePoint2D(), k.u->GetBasePoint2D(), k.v, l1, l2);
    const Circle c = OffsetCircle(k.o, k.t, k.d);
    bool tangent = false, on1 = false, on2 = false;
    if (!XGeometricTool::GetLineCircleIntersect(l1, l2, c.centre, c.radius, tangent, p1, p2, on1, on2)) {
        FailOffset(info, QStringLiteral(":p1[") + PointText(l1) + QStringLiteral(",") + PointText(l2)
                       + QStringLiteral("]"), c);
        return false;
    }
    // A contour moved outwards has its corner beyond the moved segment, not on it: there the crossing
    // nearer to the segment's start counts.
    const bool outwards = k.d < 0 || k.v < 0;
    if (tangent || (!outwards && on1 && !on2))
        k.position = p1;
    else if (!outwards && on2 && !on1)
        k.position = p2;
    else
        k.position = XGeometricTool::GetDistance(p1, l1) < XGeometricTool::GetDistance(p2, l1) ? p1 : p2;
    return true;
}

bool CornerOfArcs(Corner& k, XInfo& info)
{
    const Circle c1 = OffsetCircle(k.o, k.t, k.d);
    const Circle c2 = OffsetCircle(k.t, k.u, k.v);
    const QVector2D pt = k.t->GetBasePoint2D();
    QVector2D p1, p2;
    bool tangent = false, concentric = false;
    k.radius = c2.radius;
    if (XGeometricTool::GetCircleCircleIntersect(c1.centre, c1.radius, c2.centre, c2.radius, p1, p2, tangent,
                                                 concentric)) {
        const QVector2D nearer = XGeometricTool::GetDistance(p1, pt) <= XGeometricTool::GetDistance(p2, pt) ? p1 : p2;
        // A contour moved outwards has its corner outside the outline: the crossing nearer to T.
        if (k.d < 0 || k.v < 0) {
            k.position = nearer;
            return true;
        }
        XInfo local;
        if (k.outline->isEmpty() && !k.owner->GetPointByLine(*k.live, *k.outline, local)) {
            info.Append(local);
            info.SetIsFunResult(false);
            return false;
        }
        const bool in1 = XGeometricTool::GetPointInPolygonByCv(*k.outline, p1, 1);
        const bool in2 = XGeometricTool::GetPointInPolygonByCv(*k.outline, p2, 1);
        if (in1 && in2)
            k.position = nearer;
        else if (in1 || in2)
            k.position = in1 ? p1 : p2;
        else
            X_LOG_INFO << QStringLiteral("不应该出现的异常:模型绘图偏移计算交点时，有交点但两端都需要延长！")
                       << QStringLiteral("圆弧1圆心:") << c1.centre << QStringLiteral("半径:") << c1.radius
                       << QStringLiteral("圆弧2圆心:") << c2.centre << QStringLiteral("半径:") << c2.radius;
        return true;
    }
    if (tangent) {
        k.position = p1;
        return true;
    }
    if (concentric) {
        k.position = XGeometricTool::GetPointByLine(pt, c2.centre, k.t->GetArchHeight() >= 0 ? k.v : -k.v);
        return true;
    }
    info.AppendList({10344, QStringLiteral("("), 1273, QStringLiteral(")"),
                     QStringLiteral(":c1[") + PointText(c1.centre) + QStringLiteral(",r=")
                         + qav::core::XFormatTool::FormatDouble(c1.radius, 2) + QStringLiteral("]"),
                     QStringLiteral("-c2[") + PointText(c2.centre) + QStringLiteral(",r=")
                         + qav::core::XFormatTool::FormatDouble(c2.radius, 2) + QStringLiteral("]")});
    info.SetWarning();
    info.SetIsFunResult(false);
    return false;
}

// The corner at live point i of the contour that lies d inside the segment ending there and v inside
// the segment starting there; false, with the reason in `info`, when the moved segments do not meet.
// `outline` is the expanded outline, made on the first corner of two arcs.
bool ContourCorner(const XPolylineEntity* owner, const QVector<XPolylinePointEntity*>& live, QVector<QVector2D>& outline,
                   int i, double d, double v, Corner& k, XInfo& info)
{
    const int n = live.size();
    k.owner = owner;
    k.live = &live;
    k.outline = &outline;
    k.o = live[(i + n - 1) % n];
    k.t = live[i];
    k.u = live[(i + 1) % n];
    k.d = d;
    k.v = v;
    k.position = k.t->GetBasePoint2D();
    const bool tArc = k.t->GetIsArc(), oArc = k.o->GetIsArc();
    if (!tArc && !oArc) {
        CornerOfLines(k);
        return true;
    }
    return tArc ? (oArc ? CornerOfArcs(k, info) : CornerLineToArc(k, info)) : CornerArcToLine(k, info);
}

} // namespace

bool XPolylineEntity::BuildInnerContour(XInfo& info)
{
    const QVector<XPolylinePointEntity*> live = GetPointVector();
    const int n = live.size();
    QVector2D corner(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    QVector<QVector2D> outline;
    for (int i = 0; i < n; ++i) {
        const XPolylinePointEntity* o = live[(i + n - 1) % n];
        const XPolylinePointEntity* t = live[i];
        const XPolylinePointEntity* u = live[(i + 1) % n];
        corner = QVector2D(std::min(corner.x(), t->GetBasePoint2D().x()), std::min(corner.y(), t->GetBasePoint2D().y()));
        // Depths: the frame, the angle table's addition by direction, the point's own addition.
        double d = Depth(frameOffset_, angleOffsets_, o->GetBasePoint2D(), t->GetBasePoint2D());
        double v = Depth(frameOffset_, angleOffsets_, t->GetBasePoint2D(), u->GetBasePoint2D());
        if (!XGeometricTool::GetDoubleEqual(o->GetAuxiliaryOffset(), 0, 2))
            d += o->GetAuxiliaryOffset();
        if (!XGeometricTool::GetDoubleEqual(t->GetAuxiliaryOffset(), 0, 2))
            v += t->GetAuxiliaryOffset();
        Corner k;
        if (!ContourCorner(this, live, outline, i, d, v, k, info))
            return false;
        const bool tArc = t->GetIsArc();
        std::unique_ptr<XPolylinePointEntity> r(live[i]->Clone());
        r->SetSourcePoint(live[i]);
        if (!r->GetParam())
            r->SetParam(live[i]);
        if (tArc) {
            // The arch height holds the offset radius until the region's shape is known.
            r->SetType(1);
            r->SetArchHeight(std::copysign(k.radius, k.t->GetArchHeight()));
        }
        r->SetBasePoint(QVector3D(k.position, float(k.t->GetZ())));
        regionPoints_.append(r.release());
    }
    if (parentRegion_)
        SetBasePoint(GetRoot()->GetCoordTransform(corner));
    return true;
}

bool XPolylineEntity::BuildOutsideCorners(QVector<QVector2D>& corners, XInfo& info) const
{
    const QVector<XPolylinePointEntity*> live = GetPointVector();
    QVector<QVector2D> outline;
    for (int i = 0; i < live.size(); ++i) {
        Corner k;
        k.position = live[i]->GetBasePoint2D();
        if (!XGeometricTool::GetDoubleEqual(outsideOffset_, 0, 6)
            && !ContourCorner(this, live, outline, i, outsideOffset_, outsideOffset_, k, info))
            return false;
        corners.append(k.position);
    }
    return true;
}

namespace {
// Widens the box by the points where the arc from q to next reaches furthest left, right, down and
// up: an arched region's size spans its arch, not only its corners.
void IncludeArcExtremes(const XPolylinePointEntity* q, const XPolylinePointEntity* next, QVector2D& min, QVector2D& max)
{
    double r = 0.0;
    const QVector2D c = q->GetCenter(next, true, r);
    if (!(r > 0.0))
        return;
    const float radius = float(r);
    for (const QVector2D& towards : {QVector2D(1, 0), QVector2D(-1, 0), QVector2D(0, 1), QVector2D(0, -1)}) {
        const QVector2D p = c + radius * towards;
        if (!XGeometricTool::IsPointInArc2D(q->GetBasePoint2D(), next->GetBasePoint2D(), q->GetArchHeight(), c, p))
            continue;
        min = QVector2D(std::min(min.x(), p.x()), std::min(min.y(), p.y()));
        max = QVector2D(std::max(max.x(), p.x()), std::max(max.y(), p.y()));
    }
}
} // namespace

bool XPolylineEntity::BuildRegionShape(XInfo& info)
{
    QVector2D min(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    QVector2D max(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
    const int n = regionPoints_.size();
    for (int i = 0; i < n; ++i) {
        XPolylinePointEntity* q = regionPoints_[i];
        const XPolylinePointEntity* next = regionPoints_[(i + 1) % n];
        const QVector2D p = q->GetBasePoint2D();
        min = QVector2D(std::min(min.x(), p.x()), std::min(min.y(), p.y()));
        max = QVector2D(std::max(max.x(), p.x()), std::max(max.y(), p.y()));
        if (!q->GetIsArc())
            continue;
        // The arch height holds the offset radius until here.
        double ah = 0.0;
        if (!XGeometricTool::GetArchHeight(q->GetToNextLength(next), q->GetArchHeight(), ah, info)) {
            info.SetIsFunResult(false);
            return false;
        }
        q->SetArchHeight(std::copysign(ah, q->GetArchHeight()));
        IncludeArcExtremes(q, next, min, max);
    }
    // Offsets can carry an inner contour beyond what a region size holds: refused, not converted.
    const double width = n == 0 ? 0.0 : double(max.x()) - double(min.x());
    const double height = n == 0 ? 0.0 : double(max.y()) - double(min.y());
    if (!IsWholeSize(width) || !IsWholeSize(height)) {
        info.AppendList({10165, QStringLiteral(": length=") + QString::number(width, 'g', 6) + QStringLiteral(", height=")
                                    + QString::number(height, 'g', 6)});
        info.SetWarning();
        info.SetIsFunResult(false);
        return false;
    }
    regionSize_ = QSize(int(width), int(height));
    regionOrigin_ = GetRoot()->GetCoordTransform(min).toVector2D();
    return true;
}

namespace {

// One frame segment from q to n (world coordinates through `root`); the incoming direction from p.
X_POLYLINE_FRAME MakeFrame(XPolylineEntity* root, const XPolylineEntity* owner, const XPolylinePointEntity* p,
                           const XPolylinePointEntity* q, const XPolylinePointEntity* n)
{
    const auto world = [root](const QVector2D& v) { return root->GetCoordTransform(v).toVector2D(); };
    const QVector2D pq = q->GetBasePoint2D(), pn = n->GetBasePoint2D();
    X_POLYLINE_FRAME f;
    f.begin = world(pq);
    f.end = world(pn);
    f.chord = XGeometricTool::GetDistance(pq, pn);
    f.length = f.chord;
    f.direction = XGeometricTool::GetAngle(pq, pn);
    QVector2D in = p->GetBasePoint2D();
    QVector2D out = pn;
    if (p->GetIsArc()) {
        const double ct = p->GetCTAngle(q);
        in = XGeometricTool::GetPointByRotate3D(V3(pq), V3(in), qav::core::XCA_Z, p->GetArchHeight() < 0 ? -ct : ct,
                                                XGeometricTool::GetDistance(pq, in))
                 .toVector2D();
    }
    if (q->GetIsArc()) {
        const double ct = q->GetCTAngle(n);
        out = XGeometricTool::GetPointByRotate3D(V3(pq), V3(pn), qav::core::XCA_Z, q->GetArchHeight() < 0 ? ct : -ct,
                                                 f.chord)
                  .toVector2D();
        double r = 0.0;
        f.center = world(q->GetCenter(n, true, r));
        f.archHeight = std::min(q->GetArchHeight(), f.chord / 2.0);
        f.middle = world(owner->GetMiddle(const_cast<XPolylinePointEntity*>(q), const_cast<XPolylinePointEntity*>(n)));
        f.radius = r;
        f.arcAngle = 2.0 * ct;
        f.length = XGeometricTool::GetArcLength(r, f.arcAngle);
    } else {
        f.middle = world(XGeometricTool::GetPointByLine(pq, pn, f.chord / 2.0));
    }
    f.beginAngle = XGeometricTool::GetAngle(pq, out, in) / 2.0;
    return f;
}

// The angle between a bar and its joint's cut, which runs from the bars' outer corner to their inner
// corner: its tangent is the bar's width over the length by which the bar's outside runs on beyond
// its inner corner, an obtuse angle where the outside ends short of it (as on a frame too deep for
// its window, whose inside turns over). Without a width (the outside on the inside's line) there is
// no such line, and the cut is the bisector of the corner's tangents, `bisector`.
double JointCut(double width, double beyond, double bisector)
{
    if (std::fabs(width) < 1e-6)
        return bisector;
    return XGeometricTool::RadianToAngle(std::atan2(std::fabs(width), beyond));
}

// The cuts at both ends of frame f, which runs from region point q to n, with its outside from
// `outerBegin` to `outerEnd` on the region's segment from `edge` to `edgeNext` moved in by
// `outside`. Along a straight bar the outside runs on parallel to its inside; along an arc it turns
// about the arc's centre on its own radius.
void SetJointCuts(X_POLYLINE_FRAME& f, const XPolylinePointEntity* q, const XPolylinePointEntity* n,
                  const XPolylinePointEntity* edge, const XPolylinePointEntity* edgeNext, double outside,
                  const QVector2D& outerBegin, const QVector2D& outerEnd)
{
    const QVector2D b = q->GetBasePoint2D(), e = n->GetBasePoint2D();
    if (!q->GetIsArc()) {
        const QVector2D along = (e - b).normalized();
        const QVector2D inwards(-along.y(), along.x());
        const QVector2D atBegin = b - outerBegin, atEnd = e - outerEnd;
        f.beginCut = JointCut(QVector2D::dotProduct(atBegin, inwards), QVector2D::dotProduct(atBegin, along), f.beginAngle);
        f.endCut = JointCut(QVector2D::dotProduct(atEnd, inwards), -QVector2D::dotProduct(atEnd, along), f.endAngle);
        return;
    }
    const Circle c = OffsetCircle(edge, edgeNext, outside);
    // An arc of positive arch height turns anticlockwise about its centre (the centre on its left).
    const double turn = q->GetArchHeight() >= 0 ? 1.0 : -1.0;
    const auto swept = [&c, turn](const QVector2D& from, const QVector2D& to) {
        const QVector2D a = from - c.centre, z = to - c.centre;
        return turn * std::atan2(double(a.x()) * z.y() - double(a.y()) * z.x(), double(a.x()) * z.x() + double(a.y()) * z.y());
    };
    const double width = turn * (c.radius - f.radius);
    f.beginCut = JointCut(width, c.radius * swept(outerBegin, b), f.beginAngle);
    f.endCut = JointCut(width, c.radius * swept(e, outerEnd), f.endAngle);
}

} // namespace

void XPolylineEntity::BuildFrames(const QVector<QVector2D>& outside)
{
    XPolylineEntity* root = GetRoot();
    const int n = regionPoints_.size();
    for (int i = 0; i < n; ++i) {
        XPolylinePointEntity* q = regionPoints_[i];
        q->SetFrameOrPostIndex(frames_.size());
        X_POLYLINE_FRAME f = MakeFrame(root, this, regionPoints_[(i + n - 1) % n], q, regionPoints_[(i + 1) % n]);
        f.id = q->GetId();
        f.regionTypes = regionType_;
        f.source = q->GetParam();
        f.flag = q->GetFrameOrPost();
        q->SetFrameOrPost(true);
        if (!frames_.isEmpty())
            frames_.last().endAngle = f.beginAngle;
        frames_.append(f);
    }
    if (!frames_.isEmpty())
        frames_.last().endAngle = frames_.first().beginAngle;
    const QVector<XPolylinePointEntity*> live = GetPointVector();
    if (live.size() != n || outside.size() != n)
        return;
    for (int i = 0; i < n; ++i)
        SetJointCuts(frames_[i], regionPoints_[i], regionPoints_[(i + 1) % n], live[i], live[(i + 1) % n],
                     outsideOffset_, outside[i], outside[(i + 1) % n]);
}

void XPolylineEntity::BuildSharedFrames()
{
    XPolylineEntity* root = GetRoot();
    for (X_POLYLINE_FRAME& fr : frames_) {
        QStringList types;
        for (XPolylineEntity* region : subRegions_) {
            const QVector<XPolylinePointEntity*> pts = region->GetPointVector();
            const int n = pts.size();
            for (int i = 0; i < n; ++i) {
                if (pts[i]->GetId() != fr.id)
                    continue;
                if (!types.contains(region->GetRegionType()))
                    types.append(region->GetRegionType());
                if (!pts[i]->GetSmallFrame())
                    continue;
                X_POLYLINE_FRAME sub = MakeFrame(root, region, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n]);
                sub.regionTypes = region->GetRegionType();
                sub.source = fr.source;
                fr.subFrames.append(sub);
            }
        }
        if (!types.isEmpty())
            fr.regionTypes = types.join(QLatin1Char(','));
        const QVector2D from = fr.begin;
        std::stable_sort(fr.subFrames.begin(), fr.subFrames.end(), [&from](const X_POLYLINE_FRAME& a, const X_POLYLINE_FRAME& b) {
            return XGeometricTool::GetDistance(a.begin, from) < XGeometricTool::GetDistance(b.begin, from);
        });
        // A piece ends at the frame's own joints or at a post, which it meets along the post's side.
        for (int k = 0; k < fr.subFrames.size(); ++k) {
            X_POLYLINE_FRAME& piece = fr.subFrames[k];
            if (k == 0) {
                piece.beginAngle = fr.beginAngle;
                piece.beginCut = fr.beginCut;
            } else {
                piece.beginAngle *= 2.0;
                piece.beginCut = piece.beginAngle;
                fr.subFrames[k - 1].endAngle = piece.beginAngle;
                fr.subFrames[k - 1].endCut = piece.beginCut;
            }
        }
        if (!fr.subFrames.isEmpty()) {
            fr.subFrames.last().endAngle = fr.endAngle;
            fr.subFrames.last().endCut = fr.endCut;
        }
    }
}

void XPolylineEntity::BuildRegions(XInfo& info)
{
    // Ordered by each region's own corner of smallest x and y, so that indexes along x and y hold
    // from the first build on (ties keep the list order).
    const int n = subRegions_.size();
    QVector<QVector2D> corners(n);
    for (int i = 0; i < n; ++i)
        corners[i] = MinCorner(subRegions_[i]);
    QVector<int> byX(n), byY(n);
    std::iota(byX.begin(), byX.end(), 0);
    std::iota(byY.begin(), byY.end(), 0);
    std::stable_sort(byX.begin(), byX.end(), [&](int a, int b) { return corners[a].x() < corners[b].x() - 0.01f; });
    std::stable_sort(byY.begin(), byY.end(), [&](int a, int b) { return corners[a].y() < corners[b].y() - 0.01f; });
    bool ok = true;
    for (int i = 0; i < n; ++i) {
        XPolylineEntity* region = subRegions_[i];
        region->regionIndex_ = i;
        region->regionIndexByX_ = byX.indexOf(i);
        region->regionIndexByY_ = byY.indexOf(i);
        region->SetName(region->GetRegionNameByRoot());
        XInfo sub;
        region->InitFramePostRegion(sub);
        if (!sub.GetIsFunResult()) {
            ok = false;
            info.Append(sub);
            info.SetWarning();
        }
    }
    info.SetIsFunResult(ok);
}

} // namespace qav::entity::doorwindow
