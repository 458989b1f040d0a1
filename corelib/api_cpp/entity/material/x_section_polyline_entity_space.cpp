// Drawing, handles, snapping and the 3D end faces of a profile section outline.
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QtMath>

namespace qav::entity::material {

using qav::core::XCatchData;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOperationPoint;
using qav::ui::custom::XOpenglParam;
using qav::ui::custom::XOpenglTexturesItem;
using qav::ui::custom::XOpenglVerticesItem;
typedef XSectionPolylinePointEntity Point;

namespace {

QVector3D Position3D(const Point* point)
{
    return QVector3D(float(point->GetX()), float(point->GetY()), float(point->GetZ()));
}

// No tolerance here: CutFace has already set aside near-zero side values, so for its points the
// result is 1 or -1.
int Sign(double value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

// One face of a line cut: every point is moved along the bar onto the cut line through `origin`
// (or the mirrored one for points on the positive side of a mitre cut), and a point is added on
// the bar's axis wherever the outline crosses from one side to the other. `refDx` is where the
// reference point of each point's bar-parallel line lies. False, with the text in `info`, when a
// side test or a crossing cannot be computed; `face` is then left as it was.
bool CutFace(QVector<QVector3D>& face, const QVector2D& origin, double refX, const QVector2D& cutRef,
             const QVector2D& mirroredRef, bool straight, XInfo& info)
{
    // Cut points collect in a separate list because the loop still reads uncut neighbours from
    // `face`, and an early return must leave the caller's points unchanged.
    QVector<QVector3D> out;
    int previousSide = -1;
    for (int i = 0; i < face.size(); ++i) {
        QVector3D p = face.at(i);
        const QVector3D prev = i == 0 ? face.last() : face.at(i - 1);
        const QVector2D p2(p.x(), p.y());
        // Same y as the point, so the line from p2 to ref runs parallel to the bar. LineCut places
        // refX 100 beyond the face at both ends. With faces at x = 0 and x = length, both lines
        // then point the same way, a point gets the same side on both faces, and the two cut faces
        // keep matching indexes.
        const QVector2D ref(float(refX), p.y());
        double side = 0.0;
        if (!XGeometricTool::GetSide(p2, ref, origin, side, info, 6)) {
            info.SetIsFunResult(false);
            return false;
        }
        // A point level with the origin already lies where the cut line meets the axis, so it is
        // kept as it is and does not count as a change of side.
        if (XGeometricTool::GetDoubleEqual(side, 0.0, 2)) {
            out.append(p);
            continue;
        }
        const int sign = Sign(side);
        const QVector2D target = (!straight && sign > 0) ? mirroredRef : cutRef;
        QVector2D cross;
        bool onFirst = false;
        bool onSecond = false;
        // The crossing may lie beyond both segments, so onFirst and onSecond are not read. With a
        // 45 degree cut through (0, 0), a point at y = 200 moves to (200, 200), although its
        // reference ends at x = 100. A cut angle of 0 or 180 runs along the bar and ends in the
        // failure branch.
        if (!XGeometricTool::IsLineIntersect2D(p2, ref, origin, target, cross, onFirst, onSecond, 2)) {
            info.Append(QStringLiteral("切割线与截面线平行，没有交点"));
            info.SetWarning();
            info.SetIsFunResult(false);
            return false;
        }
        p.setX(cross.x());
        p.setY(cross.y());
        // The outline changed sides between prev and p, so a point on the axis goes in before p.
        // Its z is interpolated when the two heights differ: on a 90 degree cut, prev at y = -20,
        // z = 0 and p at y = 30, z = 100 give t = 1 - 30/50 = 0.4 and z = 40.
        if (sign != previousSide) {
            float z = p.z();
            if (!XGeometricTool::GetDoubleEqual(prev.z(), p.z(), 2)) {
                const double toOrigin = (QVector2D(p.x(), p.y()) - origin).length();
                const double toPrev = (QVector2D(p.x(), p.y()) - QVector2D(prev.x(), prev.y())).length();
                const double t = toPrev > 0 ? 1.0 - toOrigin / toPrev : 0.0;
                z = float(prev.z() + (p.z() - prev.z()) * t);
            }
            out.append(QVector3D(origin.x(), origin.y(), z));
        }
        previousSide = sign;
        out.append(p);
    }
    face = out;
    return true;
}

// (dx, dy) turned about the origin by `degrees`.
QVector2D Turned(double dx, double dy, double degrees)
{
    const double r = qDegreesToRadians(degrees);
    return QVector2D(float(dx * std::cos(r) - dy * std::sin(r)), float(dx * std::sin(r) + dy * std::cos(r)));
}

} // namespace

// ---------------------------------------------------------------- drawing

bool XSectionPolylineEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param,
                                                              QVector<XOpenglVerticesItem*>& vertices,
                                                              QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    Q_UNUSED(textures);
    // Nothing to draw counts as success, so an outline without points does not stop the caller's
    // drawing.
    if (points_.isEmpty() || !param) {
        info.SetIsFunResult(true);
        return true;
    }
    QVector<QVector2D> outline;
    QVector<int> indexes;
    GetPointList(info, outline, indexes, XOpenglParam::ArcAccuracy, param->dashLength);
    if (!info.GetIsFunResult())
        return false;
    // Later assignments win: the highlight colour beats the outline's own colour, which beats the
    // border colour from `param`.
    QColor color = param->borderColor;
    if (!color_.isEmpty())
        color = QColor(color_);
    if (param->isHighlight)
        color = param->highlightColor;
    // The mode must match what GetPointList delivers. A closed shell is a run of points that the
    // loop mode closes; a hole arrives as separate dash segments, which need point pairs. An
    // outline that is not a loop stays an open strip.
    qav::core::XOpenGLDrawMode mode = qav::core::LineStrip;
    if (isLoop_)
        mode = isShell_ ? qav::core::LineLoop : qav::core::Lines;
    auto* item = new XOpenglVerticesItem(mode, color, this);
    item->SetLineWidth(float(param->isHighlight ? param->highlightLineWidth : param->lineWidth));
    item->AppendVertices(outline, 0.0f);
    vertices.append(item);
    return true;
}

// Handle numbers encode their target: i is vertex i, and n + i is the middle of the arc that
// starts at vertex i. With 4 points and an arc at vertex 1, the handles are 0 to 3 and 5.
// OperationPointEdit and OperationPointDel decode the same scheme with the current point count, so
// handles must be collected again after points are added or removed.
void XSectionPolylineEntity::GetOpenglVerticesOperationPointList(XOpenglParam* param,
                                                                 QVector<XOperationPoint>& handles)
{
    Q_UNUSED(param);
    const int n = points_.size();
    for (int i = 0; i < n; ++i) {
        const Point* point = points_.at(i);
        handles.append(XOperationPoint(i, {QStringLiteral("p"), QString::number(i)}, Position3D(point)));
        if (point->GetIsArc())
            handles.append(XOperationPoint(n + i, {415}, QVector3D(GetMiddle(point, NextOf(i)), 0.0f)));
    }
}

// Vertex handles shift by `to - from`, while an arc handle ignores `from` and bends the arc
// towards `to`. Indexes are handled in list order, so an arc handle listed after its end points
// uses their new positions.
void XSectionPolylineEntity::OperationPointEdit(XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                                                const QVector3D& to)
{
    Q_UNUSED(param);
    const int n = points_.size();
    const QVector3D move = to - from;
    for (int h : indexes) {
        if (h < 0 || h >= 2 * n)
            continue;
        if (h < n) {
            Point* point = points_.at(h);
            const QVector3D p = Position3D(point) + move;
            point->SetX(p.x());
            point->SetY(p.y());
            point->SetZ(p.z());
            continue;
        }
        Point* point = points_.at(h - n);
        if (!point->GetIsArc()) {
            X_LOG_INFO << QStringLiteral("圆弧点操作索引，但当前点不是圆弧点");
            continue;
        }
        const Point* next = NextOf(h - n);
        const QVector2D p1 = point->GetBasePoint2D();
        const QVector2D p2 = next->GetBasePoint2D();
        const double chord = point->GetToNextLength(next);
        // The chord is a divisor below, so a nearly zero length would give an infinite or
        // meaningless bulge.
        if (chord <= 1e-9) {
            // Both ends of the arc coincide: there is no chord to bend over.
            X_LOG_INFO << QStringLiteral("圆弧两端点重合，不能修改凸度");
            continue;
        }
        const QVector2D m = (p1 + p2) / 2;
        // Bulge is arc height over half the chord, with the sign giving the side. For ends (0, 0)
        // and (100, 0) and a cursor at (50, 25), d is 25 and the bulge 25 / 50 = 0.5 in size; a
        // height of 50 gives 1, a half circle.
        double d = (QVector2D(to.x(), to.y()) - m).length();
        double side = 0.0;
        // A local info keeps a failed side test away from the caller; the bulge then stays
        // positive.
        XInfo sideInfo;
        if (XGeometricTool::GetSide(p1, p2, QVector2D(to.x(), to.y()), side, sideInfo, 6) && side > 0)
            d = -d;
        point->SetBulge(d / (chord / 2));
    }
}

// Deletes vertices; arc handles (n and above) are ignored. The removed points move to
// deletedPoints_ instead of being freed, because the next save still needs them to remove their
// rows.
void XSectionPolylineEntity::OperationPointDel(const QList<int>& indexes)
{
    const int n = points_.size();
    // Points are gathered before the list changes, since removing one shifts the indexes behind
    // it: after vertex 1 is taken out, index 2 would name the former vertex 3.
    QList<Point*> removed;
    for (int h : indexes) {
        if (h < 0 || h >= n)
            continue;
        Point* point = points_.at(h);
        if (removed.contains(point))
            continue; // an index given twice removes its vertex once
        point->SetEntityDel();
        removed.append(point);
    }
    for (Point* point : removed) {
        points_.removeOne(point);
        // This pointer does not own its point and must not go on naming one that has left the
        // outline.
        if (pointByMaxX_ == point)
            pointByMaxX_ = nullptr;
        deletedPoints_.append(point);
    }
}

// ---------------------------------------------------------------- snapping

bool XSectionPolylineEntity::CatchArc(XOpenglParam* param, int i, XCatchData* data) const
{
    const Point* point = points_.at(i);
    const Point* next = NextOf(i);
    const QVector3D middle(GetMiddle(point, next), 0.0f);
    if (param->IsInPickBox(param->Project(middle, true))) {
        data->point = middle;
        data->title = 415;
        return true;
    }
    QVector<QVector2D> arc;
    XInfo info;
    // Turns the bulge back into a signed arc height, the reverse of OperationPointEdit: 0.5 on a
    // chord of 100 gives a height of 25, with the sign flipped for this tool call. Snapping works
    // on the sampled arc points, not on the exact curve.
    XGeometricTool::GetArcPointListByAh(-point->GetBulge() * point->GetToNextLength(next) / 2,
                                        point->GetBasePoint2D(), next->GetBasePoint2D(), 30, arc, info);
    if (!info.GetIsFunResult())
        return false;
    for (const QVector2D& p : arc) {
        if (param->IsInPickBox(param->Project(QVector3D(p, 0.0f), true))) {
            data->point = QVector3D(p, 0.0f);
            data->title = 1441;
            return true;
        }
    }
    return false;
}

// Tries the start vertex, then the middle, then the nearest place on the segment, so the special
// points win over a plain hit on the line. The end vertex is not tested here because it starts the
// following segment.
bool XSectionPolylineEntity::CatchStraight(XOpenglParam* param, int i, XCatchData* data) const
{
    const QVector3D a = Position3D(points_.at(i));
    const QVector3D b = Position3D(NextOf(i));
    if (param->IsInPickBox(param->Project(a, true))) {
        data->point = a;
        data->title = 730;
        return true;
    }
    const QVector3D middle = XGeometricTool::GetMiddle3D(a, b);
    if (param->IsInPickBox(param->Project(middle, true))) {
        data->point = middle;
        data->title = 731;
        return true;
    }
    const QVector2D sa = param->Project(a, true);
    const QVector2D sb = param->Project(b, true);
    const double screenLength = (sb - sa).length();
    // Both ends fall on one screen position, and the length is a divisor below.
    if (screenLength <= 0)
        return false;
    const QVector2D centre = (param->GetLTSelectCursorPoint() + param->GetRBSelectCursorPoint()) / 2;
    // The foot is found on the endless line through both ends, so it must also pass the test for
    // lying between them.
    const QVector2D foot = XGeometricTool::GetFootDrop(sa, sb, centre);
    if (!param->IsInPickBox(foot) || !XGeometricTool::IsPointInLine3D(QVector3D(sa), QVector3D(sb), QVector3D(foot), 6))
        return false;
    // The share of the way along the screen line is carried over to the segment: a foot 50 pixels
    // along a 200 pixel line gives a quarter of the way from a to b.
    data->point = a + (b - a) * float((foot - sa).length() / screenLength);
    data->title = 1441;
    return true;
}

bool XSectionPolylineEntity::GetCatchData(XOpenglParam* param, XCatchData* data)
{
    if (!param || !data || data->catchType != 2)
        return false;
    // Segments are tried in list order and the first hit ends the search. "sort" reports the
    // vertex at which the caught segment starts.
    for (int i = 0; i < points_.size(); ++i) {
        const bool caught = points_.at(i)->GetIsArc() ? CatchArc(param, i, data) : CatchStraight(param, i, data);
        if (caught) {
            data->isCatch = true;
            data->params.insert(QStringLiteral("sort"), points_.at(i)->GetSort());
            return true;
        }
    }
    return false;
}

// Shifts this outline's own points; innerHoles_ are not visited, and face data already built for
// the bar stays as it was until InitSpacePointList runs again.
void XSectionPolylineEntity::Move(double dx, double dy, double dz)
{
    for (Point* point : points_)
        point->Move(dx, dy, dz);
}

void XSectionPolylineEntity::Rotate(const QVector3D& centre, const QString& axis, double degrees)
{
    for (Point* point : points_)
        point->Rotate(centre, axis, degrees);
}

// ---------------------------------------------------------------- bar end faces

void XSectionPolylineEntity::InitSpacePointList(XInfo& info, double x0, double y0, int arcPoints)
{
    beginSection_.clear();
    pointIndexes_.clear();
    triangleFans_.clear();
    QVector<QVector2D> outline;
    // The negative dash makes holes come back as full outlines too, since dash segments could not
    // be triangulated.
    GetPointList(info, outline, pointIndexes_, arcPoints, -1);
    if (!info.GetIsFunResult())
        return;
    int left = -1;
    for (int i = 0; i < outline.size(); ++i) {
        const QVector2D& p = outline.at(i);
        // The bar runs along x, so section y stays y and section x becomes z. With x0 = 10 and y0
        // = 20, the section point (30, 50) becomes (0, 30, 20).
        beginSection_.append(QVector3D(0.0f, float(p.y() - y0), float(p.x() - x0)));
        // The strict comparison keeps the first of several equally left points. The index counts
        // arc points as well, so it fits beginSection_ but not points_.
        if (left < 0 || p.x() < outline.at(left).x())
            left = i;
    }
    if (left >= 0)
        pointIndexByLeft_ = left;
    XGeometricTool::GetTriangleFanByPolyline3D(beginSection_, pointIndexByLeft_, triangleFans_, info);
    if (!info.GetIsFunResult()) {
        info.Append(QStringLiteral("<-"));
        info.Append(QStringLiteral("初始化截面数据时出现异常，不是有效的多边形"));
        info.SetIsFunResult(false);
        return;
    }
    for (XSectionPolylineEntity* hole : innerHoles_) {
        // Holes use the shell's x0 and y0, which keeps them in place relative to it.
        hole->InitSpacePointList(info, x0, y0, arcPoints);
        if (!info.GetIsFunResult())
            return;
    }
    info.SetIsFunResult(true);
}

// Pairs matching points of both faces, so it belongs after LineCut, which fills endSection_. Holes
// are not included and need their own call.
void XSectionPolylineEntity::InitBeginToEndSectionList()
{
    beginToEnd_.clear();
    for (int i = 0; i < beginSection_.size() && i < endSection_.size(); ++i)
        beginToEnd_.append({beginSection_.at(i), endSection_.at(i)});
}

// Changes the begin face and those of the holes, not endSection_. Called before LineCut, the
// change reaches the end face as well, because that one is copied from the begin face.
void XSectionPolylineEntity::SetBeginSectionVectorByMatrix(const QMatrix4x4& m)
{
    for (QVector3D& p : beginSection_)
        p = m.map(p);
    for (XSectionPolylineEntity* hole : innerHoles_)
        hole->SetBeginSectionVectorByMatrix(m);
}

void XSectionPolylineEntity::LineCut(bool straight, double length, double startAngle, double endAngle, XInfo& info)
{
    const QVector2D o(0, 0);
    const QVector2D e(float(length), 0);
    // Angles are measured from the bar's axis, and the references only give the cut lines a
    // direction. For 45 degrees and length 1000, startRef is about (70.7, 70.7) and endRef about
    // (929.3, 70.7), so a point at y = 50 cut along them lands at x = 50 and x = 950. At 90
    // degrees x does not change.
    const QVector2D startRef = Turned(100, 0, startAngle);
    const QVector2D startMirrored = Turned(100, 0, -startAngle);
    const QVector2D endRef = e + Turned(-100, 0, -endAngle);
    const QVector2D endMirrored = e + Turned(-100, 0, endAngle);

    // Both faces are cut as copies and taken over only when every cut (holes included) succeeded.
    QVector<QVector3D> begin = beginSection_;
    QVector<QVector3D> end = beginSection_;
    for (QVector3D& p : end)
        p.setX(float(length));
    if (!CutFace(begin, o, 100, startRef, startMirrored, straight, info)
        || !CutFace(end, e, length + 100, endRef, endMirrored, straight, info))
        return;
    // A hole's LineCut writes its own faces at once, so the old ones are saved first. If the third
    // hole fails, the first two get theirs back, and the shell has not been touched yet.
    QList<QPair<QVector<QVector3D>, QVector<QVector3D>>> holeFaces;
    for (XSectionPolylineEntity* hole : innerHoles_) {
        holeFaces.append(qMakePair(hole->beginSection_, hole->endSection_));
        hole->LineCut(straight, length, startAngle, endAngle, info);
        if (!info.GetIsFunResult()) {
            for (int i = 0; i < holeFaces.size(); ++i) {
                innerHoles_.at(i)->beginSection_ = holeFaces.at(i).first;
                innerHoles_.at(i)->endSection_ = holeFaces.at(i).second;
            }
            return;
        }
    }
    beginSection_ = begin;
    endSection_ = end;
    info.SetIsFunResult(true);
}

} // namespace qav::entity::material
