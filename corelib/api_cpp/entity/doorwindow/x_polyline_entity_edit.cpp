// Editing of a polyline: handles and their drags, snapping, moving, measurements, size edits,
// equal distribution of separators and the preset shapes.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/other/x_catch_data.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_operation_point.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include <QSet>
#include <algorithm>
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XCatchData;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOpenglParam;
using qav::core::XOperationPoint;

namespace {

// Deletion leaves points and separators in their lists with a state flag, so walks over the raw
// lists filter with this. A null entry counts as not live.
bool IsLive(const XBaseEntity* e) { return e && !e->GetIsDelEntityState(); }

bool Same(double a, double b) { return XGeometricTool::GetDoubleEqual(a, b, 2); }

QString Number(double v) { return qav::core::XFormatTool::FormatDouble(v, 2); }

// The positions along the line at `distance` across (x = distance when vertical) where a closed
// outline crosses it, sorted: each pair bounds a stretch inside the outline. A vertex on the line
// counts once (each edge is taken half-open), an edge along the line not at all.
QVector<double> CrossingsAt(const QVector<QVector2D>& outline, bool vertical, double distance)
{
    QVector<double> along;
    const int n = outline.size();
    for (int i = 0; i < n; ++i) {
        const QVector2D a = outline[i], b = outline[(i + 1) % n];
        const double ca = vertical ? a.x() : a.y(), cb = vertical ? b.x() : b.y();
        // An edge counts when exactly one of its ends is at or below `distance`. For a line at 5,
        // the edge 0 to 5 is skipped and the next one, 5 to 10, counts, so their shared vertex
        // gives one crossing. Edges with ca == cb drop out here too, which keeps the division
        // below from dividing by zero.
        if ((ca <= distance) == (cb <= distance))
            continue;
        const double va = vertical ? a.y() : a.x(), vb = vertical ? b.y() : b.x();
        // Linear interpolation along the edge: for a vertical line at x = 5, the edge (0,0) to
        // (10,20) gives 0 + 5/10 * 20 = 10.
        along.append(va + (distance - ca) / (cb - ca) * (vb - va));
    }
    std::sort(along.begin(), along.end());
    return along;
}

} // namespace

// ---- handles

void XPolylineEntity::GetOpenglVerticesOperationPointList(XOpenglParam* param, QVector<XOperationPoint>& out)
{
    XPolylineEntity* top = GetRoot();
    const bool region = parentRegion_ != nullptr;
    if (!region)
        XOpenglBaseEntity::GetOpenglVerticesOperationPointList(param, out);
    XPolylinePointEntity* root = GetRootPoint();
    // k is the vertex index shown in the label, h the handle number that comes back in the list of
    // OperationPointEdit. An arc takes two numbers, its vertex and then its middle. With an arc
    // starting at the second of three points, the handles are 1, 2 and 3, then 4. Both methods
    // must count alike, or a drag moves the wrong point.
    int k = 0, h = 1;
    for (XPolylinePointEntity* p = root; p; p = GetNextPoint(p), ++k) {
        XPolylinePointEntity* next = GetNextPoint(p);
        // In a closed outline the last point's edge runs back to the first, so that edge can be an
        // arc with a middle handle as well.
        if (!next && isClose_)
            next = root;
        // A closed outline with a single point is its own neighbour; without the last test it
        // would get the middle of an edge that has no length.
        const bool arc = p->GetIsArc() && next && next != p;
        const QVector3D at = top->GetCoordTransform(p->GetBasePoint2D());
        if (region) {
            // Shown, not pickable.
            out.append(XOperationPoint(at));
            if (arc)
                out.append(XOperationPoint(top->GetCoordTransform(GetMiddle(p, next))));
            continue;
        }
        out.append(XOperationPoint(h, {QStringLiteral("p"), QString::number(k)}, at));
        if (arc)
            out.append(XOperationPoint(h + 1, {415}, top->GetCoordTransform(GetMiddle(p, next))));
        h += arc ? 2 : 1;
    }
}

// Walks the points again with the handle numbering of GetOpenglVerticesOperationPointList and
// applies the drag to each handle in `list`. A vertex handle moves its point, a middle handle
// changes the arch height. The base class sees the drag first; an empty list, or one holding just
// handle 0, ends there.
void XPolylineEntity::OperationPointEdit(XOpenglParam* param, const QList<int>& list, const QVector3D& from,
                                         const QVector3D& to)
{
    XOpenglBaseEntity::OperationPointEdit(param, list, from, to);
    if (list.isEmpty() || (list.size() == 1 && list.first() == 0))
        return;
    const QVector3D shift = to - from;
    // The drop point relative to the outline's own position, so that it can be measured against
    // the base points of the edge.
    const QVector2D v(float(to.x() - GetX()), float(to.y() - GetY()));
    QSet<int> done;
    XPolylinePointEntity* root = GetRootPoint();
    XPolylinePointEntity* p = root;
    // True while h stands for the middle handle of the current point's arc, false while it stands
    // for the vertex itself.
    bool middleMark = false;
    for (int h = 1; p; ++h) {
        XPolylinePointEntity* next = GetNextPoint(p);
        if (!next && isClose_)
            next = root;
        if (list.contains(h) && !done.contains(h)) {
            done.insert(h);
            if (p->GetIsArc() && next && middleMark) {
                const QVector2D s = p->GetBasePoint2D(), e = next->GetBasePoint2D();
                // The arch height is the distance from the middle of the chord to the drop point,
                // also when the drop lies off the perpendicular. For a chord (0,0) to (100,0) and
                // a drop at (80,40), that is the distance from (50,0), 50.
                const double d = XGeometricTool::GetDistance(XGeometricTool::GetMiddle(s, e), v);
                double side = 0.0;
                XInfo scratch;
                const bool known = XGeometricTool::GetSide(s, e, v, side, scratch, 6);
                // The sign of the arch height says to which side the arc bulges. A positive side
                // gives a negative height; a negative side, or no answer from GetSide, gives a
                // positive one.
                p->SetArchHeight(known && side > 0 ? -d : d);
            } else {
                // The point moves by the length of the drag and does not jump to the drop point,
                // so several handles dragged together keep their distances.
                p->SetBasePoint(p->GetBasePoint() + shift);
            }
        }
        if (p->GetIsArc())
            middleMark = !middleMark;
        // An arc point is kept for one more round, so that the next h meets its middle handle; the
        // second toggle then lets the walk go on.
        if (!middleMark)
            p = GetNextPoint(p);
    }
}

// ---- snapping

bool XPolylineEntity::GetCatchData(XOpenglParam* param, XCatchData* data)
{
    if (!param || !data)
        return false;
    const QVector<XPolylinePointEntity*> live = GetPointVector();
    const int n = live.size();
    // Type 2 catches points. The vertices are tried in outline order, each before the middle of
    // the edge that starts at it, and the first one inside the pick box wins even if a later one
    // is closer to its centre.
    if (data->catchType == 2) {
        for (int i = 0; i < n; ++i) {
            XPolylinePointEntity* p = live[i];
            XPolylinePointEntity* next = i + 1 < n ? live[i + 1] : (isClose_ ? live[0] : nullptr);
            const QVector3D at = GetCoordTransform(p->GetBasePoint2D());
            QVector<QPair<QVector3D, qav::core::XLanguageContentType>> candidates{{at, 730}};
            if (next && next != p) {
                // An arc offers the middle of its curve, a straight edge the middle between its
                // two transformed ends. The last point of an open outline has no edge and offers
                // itself alone.
                if (p->GetIsArc())
                    candidates.append({GetCoordTransform(GetMiddle(p, next)), 415});
                else
                    candidates.append({XGeometricTool::GetMiddle3D(at, GetCoordTransform(next->GetBasePoint2D())), 731});
            }
            for (const auto& candidate : candidates) {
                if (param->IsInPickBox(param->Project(candidate.first, false))) {
                    data->point = candidate.first;
                    data->title = candidate.second;
                    return true;
                }
            }
        }
        return false;
    }
    // Type 4 catches an edge. Both ends are projected to the screen and the straight line between
    // them is tested against the pick box; the result is the edge's two transformed ends in
    // `point` and `point2`.
    if (data->catchType == 4) {
        const QVector<QVector2D> box = param->GetPickBoxPolygon();
        for (int i = 0; i < n; ++i) {
            const QVector3D a = GetCoordTransform(live[i]->GetBasePoint2D());
            const QVector3D b = GetCoordTransform(live[(i + 1) % n]->GetBasePoint2D());
            if (XGeometricTool::GetContactLineAndPolygons(param->Project(a, false), param->Project(b, false), box, 2)) {
                data->point = a;
                data->point2 = b;
                return true;
            }
        }
    }
    return false;
}

// ---- moving and sorting

void XPolylineEntity::MoveTo(qav::core::XCoordinateAxis axis, double a, double b, double c)
{
    // The first live point is the reference: it lands on the target and the rest follows by the
    // same shift, so the shape is unchanged. Without a live point there is nothing to measure from
    // and nothing moves.
    XPolylinePointEntity* first = GetLivePoint(0);
    if (!first)
        return;
    // The shift is fixed before the loops, because the reference point itself moves in the first
    // of them.
    QVector3D d;
    switch (axis) {
    case qav::core::XCA_ALL:
        d = QVector3D(float(a - first->GetX()), float(b - first->GetY()), float(c - first->GetZ()));
        break;
    // For a single axis the target is read from `a`, whichever axis it is; b and c are ignored.
    // XCA_Y with a = 300 and the first point at y = 100 moves everything by 200 in y.
    case qav::core::XCA_X: d = QVector3D(float(a - first->GetX()), 0, 0); break;
    case qav::core::XCA_Y: d = QVector3D(0, float(a - first->GetY()), 0); break;
    case qav::core::XCA_Z: d = QVector3D(0, 0, float(a - first->GetZ())); break;
    default: return;
    }
    for (XPolylinePointEntity* p : points_)
        if (IsLive(p))
            p->Move(d.x(), d.y(), d.z());
    // Separators have positions of their own, so they must take the same shift or they would stay
    // behind in the old place.
    for (XPolylineSepEntity* sep : seps_)
        if (IsLive(sep))
            sep->Move(d.x(), d.y(), d.z());
}

// The order of points_ decides which vertices share an edge, so sorting can change the shape. The
// sort is stable: points with the same sort number keep their present order.
void XPolylineEntity::SubSort()
{
    std::stable_sort(points_.begin(), points_.end(),
                     [](const XPolylinePointEntity* a, const XPolylinePointEntity* b) { return a->GetSort() < b->GetSort(); });
}

// ---- measurements

double XPolylineEntity::GetLength()
{
    // Length is the x extent of the bounding box, so for a tilted outline it differs from the
    // length of an edge.
    QVector3D lo, hi;
    XInfo scratch;
    GetOpenglMinAndMax(nullptr, lo, hi, scratch);
    return std::fabs(hi.x() - lo.x());
}

double XPolylineEntity::GetWidth()
{
    QVector3D lo, hi;
    XInfo scratch;
    GetOpenglMinAndMax(nullptr, lo, hi, scratch);
    return std::fabs(hi.y() - lo.y());
}

// Turns the live points into a flat outline, splits it into triangle fans and adds up the
// triangles. If either step fails the result is 0 and `info` holds the failure, so a caller must
// look at `info` to tell that from an empty shape.
double XPolylineEntity::GetArea(XInfo& info) const
{
    QVector<QVector2D> outline;
    if (!GetPointByLine(GetPointVector(), outline, info))
        return 0.0;
    QVector<QVector<int>> fans;
    XGeometricTool::GetTriangleFanByPolyline(outline, fans, info);
    if (!info.GetIsFunResult())
        return 0.0;
    double area = 0.0;
    // A fan lists indices into `outline` around its first entry. The fan 0,1,2,3 gives the
    // triangles 0-1-2 and 0-2-3; for a 10 by 10 square that is 50 + 50 = 100. Fans with fewer than
    // three indices add nothing.
    for (const QVector<int>& fan : fans)
        for (int k = 1; fan.size() >= 3 && k + 1 < fan.size(); ++k)
            area += XGeometricTool::GetArea(outline[fan[0]], outline[fan[k]], outline[fan[k + 1]]);
    return area;
}

// Adds up the edges from each live point to the next, the last one back to the first. An open
// outline has no perimeter and gives 0.
double XPolylineEntity::GetPerimeter() const
{
    if (!isClose_)
        return 0.0;
    const QVector<XPolylinePointEntity*> live = GetPointVector();
    double sum = 0.0;
    for (int i = 0; i < live.size(); ++i) {
        const XPolylinePointEntity* p = live[i];
        const XPolylinePointEntity* next = live[(i + 1) % live.size()];
        const double c = XGeometricTool::GetDistance3D(p->GetBasePoint(), next->GetBasePoint());
        const double ah = p->GetArchHeight();
        // Practically no arch height means a straight edge, whose length is the chord.
        if (std::fabs(ah) <= 1e-12) {
            sum += c;
            continue;
        }
        XInfo scratch;
        // The height is capped at half the chord, so an edge counts as a half circle at most. A
        // chord of 100 with a height of 80 is taken as 50, which gives radius 50 and an arc length
        // of about 157.08. An arc without a usable radius adds nothing.
        const double r = XGeometricTool::GetRadius(c, std::min(std::fabs(ah), c / 2.0), scratch);
        if (scratch.GetIsFunResult() && r > 0)
            sum += XGeometricTool::GetArcLengthByCL(c, r);
    }
    return sum;
}

// False only for a closed outline of four live points whose vertices form a rectangle with a
// positive width and length. SetLength and SetWidth ask this first, because GetResizeSide needs
// the four points. Only vertices are compared; arch heights play no part.
bool XPolylineEntity::GetIsIrregular()
{
    const QVector<XPolylinePointEntity*> p = GetPointVector();
    if (!isClose_ || p.size() != 4 || GetWidth() <= 0 || GetLength() <= 0)
        return true;
    const auto d = [&p](int i, int j) { return XGeometricTool::GetDistance3D(p[i]->GetBasePoint(), p[j]->GetBasePoint()); };
    if (!Same(d(0, 1), d(2, 3)) || !Same(d(1, 2), d(3, 0)))
        return true;
    // Equal opposite sides still allow a slanted parallelogram, so the corner is checked with
    // Pythagoras: sides 3 and 4 need a diagonal of 5. Squares need another precision than lengths,
    // since a side of 1500 that is off by 0.001 shifts its square by about 3.
    return !XGeometricTool::GetDoubleEqual(d(1, 2) * d(1, 2) + d(0, 1) * d(0, 1), d(0, 2) * d(0, 2), -1);
}

// The side with the larger x (length) or y (width), found from the points themselves so that
// clockwise rectangles resize the same side as counterclockwise ones.
QVector<XPolylinePointEntity*> XPolylineEntity::GetResizeSide(bool length) const
{
    QVector<XPolylinePointEntity*> p = GetPointVector();
    QVector<XPolylinePointEntity*> sorted = p;
    std::stable_sort(sorted.begin(), sorted.end(), [length](const XPolylinePointEntity* a, const XPolylinePointEntity* b) {
        return length ? a->GetX() > b->GetX() : a->GetY() > b->GetY();
    });
    // Needs at least two live points; with fewer, resize would pad the list with null pointers
    // that the next sort and the callers would use.
    sorted.resize(2);
    // Puts the two points back into outline order, since the sort by coordinate may have swapped
    // them.
    std::sort(sorted.begin(), sorted.end(),
              [&p](XPolylinePointEntity* a, XPolylinePointEntity* b) { return p.indexOf(a) < p.indexOf(b); });
    return sorted;
}

// Moves the two points with the larger x by the missing length and leaves the others in place:
// going from 1500 to 1800 shifts them by 300. The difference is taken before any point moves. An
// irregular outline is left as it is, without a message.
XPolylineEntity& XPolylineEntity::SetLength(double value)
{
    if (GetIsIrregular())
        return *this;
    const double d = value - GetLength();
    for (XPolylinePointEntity* p : GetResizeSide(true))
        p->SetX(p->GetX() + d);
    return *this;
}

// The same in y: the two points with the larger y move, the others stay.
XPolylineEntity& XPolylineEntity::SetWidth(double value)
{
    if (GetIsIrregular())
        return *this;
    const double d = value - GetWidth();
    for (XPolylinePointEntity* p : GetResizeSide(false))
        p->SetY(p->GetY() + d);
    return *this;
}

// ---- fitting a separator into the region that holds its base point

bool XPolylineEntity::GetItemSepLine(XPolylineEntity* region, XPolylineSepEntity* sep)
{
    if (!region || !sep)
        return false;
    // A divided region passes the separator down, so it is fitted into an undivided region at the
    // end of the tree. The first child that takes it wins.
    if (!region->GetSubRegionVector().isEmpty()) {
        for (XPolylineEntity* sub : region->GetSubRegionVector())
            if (GetItemSepLine(sub, sep))
                return true;
        // A separator that no child takes gets both ends at (0,0), as in the failure case at the
        // end of this method.
        sep->SetBeginPoint(QVector2D(0, 0)).SetEndPoint(QVector2D(0, 0));
        return false;
    }
    const QVector2D base(float(sep->GetX()), float(sep->GetY()));
    const QVector<XPolylinePointEntity*>& points = region->GetPointList();
    int found = 0;
    // The base point decides which region owns the separator; a line that merely passes through a
    // region is not fitted there.
    if (region->GetIsWithin(base)) {
        for (int i = 0; i < points.size() && found < 2; ++i) {
            if (!IsLive(points[i]))
                continue;
            const QVector2D p = points[i]->GetBasePoint2D();
            const QVector2D n = points[(i + 1) % points.size()]->GetBasePoint2D();
            QVector2D cross;
            bool onSegment = false, onSeparator = false;
            // The crossing has to lie on the region's edge, but may lie beyond the separator's own
            // extent. So the separator is stretched or cut to reach from edge to edge.
            if (!XGeometricTool::IsLineIntersect2D(p, n, base, sep->GetVector(), cross, onSegment, onSeparator, 2) ||
                !onSegment)
                continue;
            // The first crossing in point order becomes the begin, the second the end, and the
            // search stops there. The separator's direction therefore follows the order of the
            // region's points.
            if (found++ == 0) {
                sep->SetBeginPoint(cross);
                continue;
            }
            sep->SetEndPoint(cross);
            XPolylineEntity* top = region->GetRoot();
            const auto show = qav::core::XPolylineRegionShowType(top->GetRegionShowType());
            // Both sides start with the region type and show type of the outermost outline, and
            // only once both ends are found.
            sep->SetLeftRegionType(top->GetRegionType()).SetRightRegionType(top->GetRegionType());
            sep->SetLeftShowTypeByEnum(show).SetRightShowTypeByEnum(show);
            return true;
        }
    }
    sep->SetBeginPoint(QVector2D(0, 0)).SetEndPoint(QVector2D(0, 0));
    return false;
}

// Finds where a separator at `distance` would sit: the middle of the stretch inside a pane that
// lies closest to `near`. Returns false, with `point` untouched, when the line crosses no pane.
bool XPolylineEntity::GetSepPointByDistance(bool vertical, double distance, double near, QVector2D& point)
{
    XPolylineEntity* root = GetRoot();
    QVector<QVector<XPolylinePointEntity*>> panes;
    for (XPolylineEntity* region : root->subRegions_)
        panes.append(region->GetPointVector());
    // An undivided outline counts as one pane, taken from its built region points or, if there are
    // none yet, from its live points.
    if (panes.isEmpty())
        panes.append(root->regionPoints_.isEmpty() ? root->GetPointVector() : root->regionPoints_);
    bool found = false;
    double nearest = 0.0;
    for (const QVector<XPolylinePointEntity*>& pane : panes) {
        QVector<QVector2D> outline;
        XInfo local;
        if (!root->GetPointByLine(pane, outline, local))
            continue;
        const QVector<double> along = CrossingsAt(outline, vertical, distance);
        for (int i = 0; i + 1 < along.size(); i += 2) {
            const double from = along[i], to = along[i + 1];
            // Zero when `near` lies within the stretch, otherwise the gap to its closer end. With
            // stretches 0 to 400 and 600 to 1000 and near = 550 the gaps are 150 and 50, so the
            // second wins and the point sits at 800. On a tie the first one found stays.
            const double off = near < from ? from - near : (near > to ? near - to : 0.0);
            if (found && off >= nearest)
                continue;
            found = true;
            nearest = off;
            const double middle = (from + to) / 2.0;
            point = vertical ? QVector2D(float(distance), float(middle)) : QVector2D(float(middle), float(distance));
        }
    }
    return found;
}

QVector<XPolylineSepEntity*> XPolylineEntity::GetSepListNotBuilt()
{
    XPolylineEntity* root = GetRoot();
    // With a rebuild pending, the regions do not yet reflect the separators, so no answer is
    // given. An empty list can therefore also mean that it is too early to tell.
    if (root->updateNeeded_)
        return {};
    QVector<XPolylineEntity*> regions{root};
    root->GetSubRegionByAll(regions);
    QVector<XPolylineSepEntity*> out;
    for (XPolylineSepEntity* sep : root->seps_) {
        // A separator counts as built once some region, the root included, lists it among its own
        // separators.
        if (IsLive(sep) && std::none_of(regions.cbegin(), regions.cend(), [sep](const XPolylineEntity* region) {
                return region->subSeps_.contains(sep);
            }))
            out.append(sep);
    }
    return out;
}

// ---- equal distribution of a region's separators

XPolylineEntity& XPolylineEntity::SetRegionEqualDistr(const QString& name, const QString& type, XInfo& info)
{
    // Failure is the starting state, so the early returns below need only add their message. Type
    // "v" spreads horizontal separators over the height; any other type spreads vertical ones over
    // the width.
    info.SetIsFunResult(false);
    XPolylineEntity* region = GetRegionByName(name);
    if (!region) {
        info.Append(qav::core::XLanguageContentType(10361));
        info.Append(QStringLiteral(":") + name);
        return *this;
    }
    const bool vertical = type == QStringLiteral("v");
    QVector<XPolylineSepEntity*> seps;
    for (XPolylineSepEntity* sep : region->GetSubSepVector())
        if (sep && (vertical ? sep->GetIsHorizontal() : sep->GetIsVertical()))
            seps.append(sep);
    if (seps.isEmpty()) {
        info.Append(vertical ? QStringLiteral("没有查询到水平分隔") : QStringLiteral("没有查询到垂直分隔"));
        return *this;
    }
    // Places are handed out in the present order of position, so separators do not swap with each
    // other.
    std::stable_sort(seps.begin(), seps.end(), [vertical](const XPolylineSepEntity* a, const XPolylineSepEntity* b) {
        return vertical ? a->GetY() < b->GetY() : a->GetX() < b->GetX();
    });
    const double total = vertical ? region->GetWidth() : region->GetLength();
    const double f = region->GetFrameOffset(), post = region->GetPostOffset();
    const int n = seps.size();
    // The frame takes f at both ends and each separator takes `post` on both sides; the rest is
    // shared by n + 1 gaps. With total 1500, f 50, post 25 and two separators that is (1500 - 100
    // - 100) / 3 = 433.33. A gap of zero or less is refused before anything has moved.
    const double gap = (total - 2 * f - 2 * post * n) / (n + 1);
    if (gap <= 0) {
        info.Append(QStringLiteral("间距不足，区域宽度:") + Number(total) + QStringLiteral("，边框偏移:") + Number(f) +
                    QStringLiteral("，分隔偏移:") + Number(post));
        return *this;
    }
    const QString message =
        (vertical ? QStringLiteral("区域总高度：") : QStringLiteral("区域总宽度：")) + Number(total) +
        QStringLiteral("，边框偏移:") + Number(f) + QStringLiteral("，分隔偏移:") + Number(post) +
        (vertical ? QStringLiteral("，计算平均高度=(总高度-区域边框偏移*2-区域分隔偏移*2*分隔数量) / (分隔数量+1)=")
                  : QStringLiteral("，计算平均宽度=(总宽度-区域边框偏移*2-区域分隔偏移*2*分隔数量) / (分隔数量+1)=")) +
        Number(gap);
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        // s runs along the centre lines. In the example above the first is at 50 + 433.33 + 25 =
        // 508.33, the second another 25 + 433.33 + 25 further at 991.67, which leaves 433.33 up to
        // the frame.
        s += i == 0 ? f + gap + post : post + gap + post;
        if (vertical) {
            seps[i]->SetY(region->GetY() + s);
            // Vy takes the same value as Y, so the line stays level when it moves.
            seps[i]->SetVy(seps[i]->GetY());
        } else {
            seps[i]->SetX(region->GetX() + s);
            seps[i]->SetVx(seps[i]->GetX());
        }
    }
    // The region's frames and sub-regions still follow the old positions, so they are rebuilt at
    // once. The message with the calculation is attached only if that works.
    region->InitFramePostRegion(info);
    if (!info.GetIsFunResult())
        return *this;
    info.AppendParam(QStringLiteral("msg"), message);
    info.SetIsFunResult(true);
    return *this;
}

// ---- preset shapes

void XPolylineEntity::InitPreset(const QVector<QVector3D>& points, const char* logText)
{
    SetRegionIsShow(true);
    for (int i = 0; i < points.size(); ++i) {
        // Points are reused by their place in the list, deleted ones included; a new one is made
        // only where the list is too short.
        XPolylinePointEntity* p = i < points_.size() ? points_[i] : nullptr;
        if (!p) {
            p = new XPolylinePointEntity(GetWindowTypeId(), GetId(), i);
            AppendPoint(p);
        } else if (p->GetIsDelEntityState()) {
            p->SetEntityNew();
        }
        // Cleared first, so that a reused point that began an arc does not carry its old height
        // into the new shape.
        p->SetArchHeight(0);
        p->SetBasePoint(QVector3D(points[i].x(), points[i].y(), 0));
        if (points[i].z() != 0) {
            p->SetArchHeight(points[i].z());
            p->SetTypeToEnum(qav::core::XPPT_ARC);
        }
    }
    // Surplus points are flagged as deleted and keep their place. A change from rectangle to
    // triangle drops the fourth point, and a later rectangle revives it.
    for (int i = points.size(); i < points_.size(); ++i)
        points_[i]->SetEntityDel();
    RemoveSepByAll();
    X_LOG_DEBUG << QString::fromUtf8(logText) << GetRegionIndex() << QStringLiteral("级别") << GetRegionLevel();
    SetUpdateFormePostRegion(true);
}

// The arch heights ride in z.
void XPolylineEntity::InitRect()
{
    SetIsClose(true);
    SetIsDrawTag(true);
    InitPreset({{0, 0, 0}, {1500, 0, 0}, {1500, 1500, 0}, {0, 1500, 0}}, "多边形初始化为矩形，区域需要刷新：索引");
}

// Two points at the ends of a diameter of 1500, each starting an arc with a height of 750. That is
// half the chord, so the two arcs are half circles that make up a circle of radius 750.
void XPolylineEntity::InitCircular()
{
    InitPreset({{0, 750, 750}, {1500, 750, 750}}, "多边形初始化为圆形，区域需要刷新：索引");
}

// The arch height belongs to the point where the edge starts, so the third point bends the top
// edge from (1500,1500) to (0,1500). A height of 500 over that chord gives a radius of (750² +
// 500²) / (2 * 500) = 812.5.
void XPolylineEntity::InitCircularSquare()
{
    InitPreset({{0, 0, 0}, {1500, 0, 0}, {1500, 1500, 500}, {0, 1500, 0}}, "多边形初始化为上圆下方，区域需要刷新：索引");
}

// The first edge is the straight base; the second point starts the arc back to the first. Its
// height of 500 is less than half the chord, 750, so the arc is flatter than a half circle.
void XPolylineEntity::InitSemicircle()
{
    InitPreset({{0, 0, 0}, {1500, 0, 500}}, "多边形初始化为半圆形，区域需要刷新：索引");
}

void XPolylineEntity::InitTrapezoid()
{
    InitPreset({{0, 0, 0}, {1500, 0, 0}, {1500, 1500, 0}, {0, 1800, 0}}, "多边形初始化为梯形，区域需要刷新：索引");
}

void XPolylineEntity::InitTriangle()
{
    InitPreset({{0, 0, 0}, {1500, 0, 0}, {0, 1000, 0}}, "多边形初始化为三角形，区域需要刷新：索引");
}

} // namespace qav::entity::doorwindow
