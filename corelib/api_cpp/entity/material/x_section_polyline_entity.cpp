// One closed outline (shell or hole) of a profile cross-section.
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/material/x_section_polyline_point_repository.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/material/x_section_polyline_point_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QHash>
#include <QJsonArray>
#include <QtMath>
#include <algorithm>
#include <limits>

namespace qav::entity::material {

using qav::core::XEntityProperty;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XLanguage;
// Holds a closed outline as an ordered list of owned points, where a point's bulge describes the
// edge that starts at it. The geometry methods flatten those edges into plain coordinates, measure
// and move them, and sort several outlines into shells with the holes they touch. Sort numbers
// carry the order of the points, so inserting and reversing rewrite them. Points removed from a
// stored outline wait in a second list until saving. Save checks and orients the outline, writes
// the polyline, then its points, and commits at the end.
typedef XSectionPolylinePointEntity Point;

XSectionPolylineEntity::XSectionPolylineEntity()
    : XSectionPolylineEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, qav::core::NULL_STRING, QString())
{
}

XSectionPolylineEntity::XSectionPolylineEntity(const QString& enterpriseId, const QString& materialTypeId,
                                               const QString& materialId, const QString& color)
    : XOpenglBaseEntity(qav::core::NULL_STRING, QString())
{
    SetEnterpriseId(enterpriseId);
    SetMaterialTypeId(materialTypeId);
    SetMaterialId(materialId);
    SetColor(color);
}

// Points and holes are cloned because the destructor deletes them. pointByMaxX_ is not taken over,
// since it would point into the other outline; InitMaxX finds it again. Points waiting in
// deletedPoints_ stay with the original.
XSectionPolylineEntity::XSectionPolylineEntity(const XSectionPolylineEntity& other)
    : XOpenglBaseEntity(other), enterpriseId_(other.enterpriseId_), materialTypeId_(other.materialTypeId_),
      materialId_(other.materialId_), color_(other.color_), groupIndex_(other.groupIndex_),
      isShell_(other.isShell_), roughness_(other.roughness_), isLoop_(other.isLoop_)
{
    for (Point* point : other.points_)
        points_.append(point->Clone());
    for (XSectionPolylineEntity* hole : other.innerHoles_)
        innerHoles_.append(hole->Clone());
}

XSectionPolylineEntity::~XSectionPolylineEntity()
{
    qDeleteAll(points_);
    qDeleteAll(deletedPoints_);
    // Holes are polylines too, so this runs the same destructor for them and frees their points.
    qDeleteAll(innerHoles_);
}

XSectionPolylineEntity& XSectionPolylineEntity::SetEnterpriseId(const QString& value)
{
    // This setter and the ones below pass the field together with its column name to
    // SetColumnValue, so the name must stay that of the column.
    SetColumnValue(enterpriseId_, "enterprise_id", value);
    return *this;
}

XSectionPolylineEntity& XSectionPolylineEntity::SetMaterialTypeId(const QString& value)
{
    SetColumnValue(materialTypeId_, "material_type_id", value);
    return *this;
}

XSectionPolylineEntity& XSectionPolylineEntity::SetMaterialId(const QString& value)
{
    SetColumnValue(materialId_, "material_id", value);
    return *this;
}

XSectionPolylineEntity& XSectionPolylineEntity::SetColor(const QString& value)
{
    SetColumnValue(color_, "color", value);
    return *this;
}

XSectionPolylineEntity& XSectionPolylineEntity::SetGroupIndex(int value)
{
    SetColumnValue(groupIndex_, "group_index", value);
    return *this;
}

XSectionPolylineEntity& XSectionPolylineEntity::SetIsShell(bool value)
{
    SetColumnValue(isShell_, "is_shell", value);
    return *this;
}

XSectionPolylineEntity& XSectionPolylineEntity::SetRoughness(double value)
{
    SetColumnValue(roughness_, "roughness", value);
    return *this;
}

// ---------------------------------------------------------------- points

Point* XSectionPolylineEntity::GetPointBySort(int sort) const
{
    for (Point* point : points_) {
        if (point->GetSort() == sort)
            return point;
    }
    return nullptr;
}

void XSectionPolylineEntity::AppendPoint(Point* point)
{
    if (point)
        points_.append(point);
}

// DXF files repeat a vertex where two entities meet; the copy that carries the arc wins.
void XSectionPolylineEntity::AppendPointByDxf(Point* point)
{
    // The outline takes over `point` in every case and may delete it right here, so the caller
    // must not use it after the call.
    if (!point)
        return;
    if (!points_.isEmpty()) {
        Point* last = points_.last();
        if (XGeometricTool::GetDoubleEqual(point->GetX(), last->GetX(), 2)
            && XGeometricTool::GetDoubleEqual(point->GetY(), last->GetY(), 2)) {
            const bool sameBulge = XGeometricTool::GetDoubleEqual(point->GetBulge(), last->GetBulge(), 2);
            // The new point is dropped if its bulge matches, if it is straight, or if the last
            // point is an arc already. So it replaces the last point in one case only: the last is
            // straight, the new one is an arc and their bulges differ.
            if (sameBulge || !point->GetIsArc() || last->GetIsArc()) {
                delete point;
                return;
            }
            points_.removeLast();
            delete last;
        }
    }
    points_.append(point);
}

void XSectionPolylineEntity::InsertPoint(int sort, Point* point)
{
    if (!point)
        return;
    const int n = points_.size();
    // Clamps the place to the range 0 to n: with 4 points, sort 9 appends at 4 and sort -1 inserts
    // at 0. The point's own sort number is overwritten with that place.
    const int at = sort <= 0 ? 0 : (sort < n ? sort : n);
    point->SetSort(at);
    points_.insert(at, point);
    // Makes room in the numbering. Inserting at 2 into sorts 0, 1, 2, 3 turns the old 2 and 3 into
    // 3 and 4. This relies on the sort numbers having matched the list positions before.
    for (int i = at + 1; i < points_.size(); ++i)
        points_.at(i)->SetSort(points_.at(i)->GetSort() + 1);
}

void XSectionPolylineEntity::InsertPoint(int sort, const QVector3D& position)
{
    // The predecessor supplies the bulge, so without a point numbered sort - 1 nothing is
    // inserted. In a list numbered from 0 this means a point cannot be put at the front this way.
    const Point* before = GetPointBySort(sort - 1);
    if (!before)
        return;
    InsertPoint(sort, new Point(GetId(), position.x(), position.y(), before->GetBulge()));
}

void XSectionPolylineEntity::RemoveLastPoint()
{
    if (points_.isEmpty())
        return;
    Point* last = points_.takeLast();
    // A point of an outline in state 0 is simply deleted. In other states it is marked deleted and
    // put aside, so that SavePoints can still pass it on and have its row removed.
    if (GetEntityState() == 0) {
        delete last;
        return;
    }
    last->SetEntityDel();
    deletedPoints_.append(last);
}

XSectionPolylineEntity& XSectionPolylineEntity::ReversePointVector()
{
    const int n = points_.size();
    // With fewer than three points the list is left unchanged.
    if (n < 3)
        return *this;
    // Old order p0, p1, ..., p(n-1) becomes p0, p(n-1), ..., p1; the bulge of an edge moves to
    // the point that now starts it, negated.
    QVector<double> bulges;
    // The old bulges are copied first because the loop overwrites them while later steps still
    // need them.
    for (Point* point : points_)
        bulges.append(point->GetBulge());
    const int firstSort = points_.first()->GetSort();
    for (int k = n - 1; k >= 1; --k) {
        Point* point = points_.at(k);
        // With four points numbered from 0, p3 gets sort 1, p2 gets 2 and p1 gets 3, while p0
        // stays first. The edge p3 to p2 takes the negated bulge of the old edge p2 to p3, which
        // was stored at p2, hence index k - 1.
        point->SetSort(firstSort + (n - k));
        point->SetBulge(-bulges.at(k - 1));
    }
    // The edge that closed the outline, from the last point to p0, is now the first one and starts
    // at p0.
    points_.first()->SetBulge(-bulges.at(n - 1));
    // So far only the numbers have changed; this brings the list itself into the new order.
    SubSort();
    return *this;
}

void XSectionPolylineEntity::SetPointList(const QList<Point*>& points)
{
    // Without a change the stored rightmost point stays valid and is kept.
    if (points_ == points)
        return;
    for (Point* point : points_) {
        // Points that appear in both lists survive; the other old ones are deleted at once and do
        // not go to deletedPoints_.
        if (!points.contains(point))
            delete point;
    }
    points_ = points;
    // The remembered point may just have been deleted, or may no longer be the rightmost. InitMaxX
    // has to run again before it is used.
    pointByMaxX_ = nullptr;
}

// Takes ownership of the hole, so it must not stay in another owning list. ArrangeShellsAndHoles
// leaves attached holes out of its result for this reason.
void XSectionPolylineEntity::AppendInnerHole(XSectionPolylineEntity* hole)
{
    if (hole)
        innerHoles_.append(hole);
}

void XSectionPolylineEntity::SetInnerHoleList(const QList<XSectionPolylineEntity*>& holes)
{
    for (XSectionPolylineEntity* hole : innerHoles_) {
        if (!holes.contains(hole))
            delete hole;
    }
    innerHoles_ = holes;
}

void XSectionPolylineEntity::SubSort()
{
    // std::sort does not keep the order of equal elements, so points sharing a sort number may
    // change places.
    std::sort(points_.begin(), points_.end(), [](const Point* a, const Point* b) { return a->GetSort() < b->GetSort(); });
}

// ---------------------------------------------------------------- geometry

void XSectionPolylineEntity::GetPointList(QVector<QVector2D>& out) const
{
    // Corner points only: an arc counts as the straight line between its ends. Appends to `out`
    // without clearing it.
    for (const Point* point : points_)
        out.append(point->GetBasePoint2D());
}

// Flattens the outline with its arcs and appends to `out`. For point i, `indexes` receives the
// place in `out` where its edge begins: four straight solid edges written to empty lists give 0,
// 1, 2, 3. `info` tells whether the arcs could be computed.
void XSectionPolylineEntity::GetPointList(XInfo& info, QVector<QVector2D>& out, QVector<int>& indexes,
                                          int arcPoints, double dash) const
{
    // A shell is drawn solid whatever `dash` says; a hole is dashed only for a dash length above
    // 0.
    const bool solid = isShell_ || dash <= 0;
    for (int i = 0; i < points_.size(); ++i) {
        const Point* point = points_.at(i);
        const Point* next = NextOf(i);
        indexes.append(out.size());
        const QVector2D a = point->GetBasePoint2D();
        const QVector2D b = next->GetBasePoint2D();
        if (!point->GetIsArc()) {
            if (solid)
                out.append(a);
            else
                out += XGeometricTool::GetDottedLineCoord(a, b, dash);
            continue;
        }
        // Turns the bulge into the signed height of the arc over its chord, which is bulge times
        // half the chord. Bulge 1 over a length of 10 gives -5, a half circle; the sign selects
        // the side.
        const double h = -(point->GetBulge() * point->GetToNextLength(next) / 2);
        QVector<QVector2D> arc;
        if (solid) {
            XGeometricTool::GetArcPointListByAh(h, a, b, arcPoints, arc, info);
            // Leaves early with `info` still reporting failure. `out` then holds the edges before
            // this one, and `indexes` already has an entry for the failed edge.
            if (!info.GetIsFunResult())
                return;
            // The arc's last point is the start of the next edge and would otherwise appear twice.
            arc.removeLast();
        } else {
            XGeometricTool::GetArcDottedLineByAh(h, a, b, arc, dash, info);
            if (!info.GetIsFunResult())
                return;
        }
        out += arc;
    }
    info.SetIsFunResult(true);
}

QVector2D XSectionPolylineEntity::GetMiddle(const Point* point, const Point* next) const
{
    if (!point || !next)
        return QVector2D();
    const QVector2D a = point->GetBasePoint2D();
    const QVector2D b = next->GetBasePoint2D();
    const QVector2D m = (a + b) / 2;
    // On a straight edge the midpoint of the chord is already the answer.
    if (!point->GetIsArc())
        return m;
    // Signed arc height, as in the flattening above. From (0,0) to (10,0) with bulge 1 it is -5,
    // the direction (1,0) is turned to (0,-1), and the result is (5,-5). Bulge -1 gives (5,5).
    const double s = point->GetBulge() * point->GetToNextLength(next) * -0.5;
    QVector2D dir = (b - m).normalized();
    // Turned by +90° for s >= 0, by -90° otherwise.
    dir = s >= 0 ? QVector2D(-dir.y(), dir.x()) : QVector2D(dir.y(), -dir.x());
    return m + dir * float(qAbs(s));
}

bool XSectionPolylineEntity::GetIsCounterclockwise() const
{
    // Fewer than three points enclose no area, so there is no direction to report and the answer
    // is false.
    if (points_.size() < 3)
        return false;
    QVector<QVector2D> poly;
    GetPointList(poly);
    return XGeometricTool::GetIsCounterclockwise(poly);
}

// The smallest x and smallest y are taken separately, so the result need not be a point of the
// outline: (0,5) and (5,0) give (0,0). Arcs count by their end points. An empty outline also gives
// (0,0).
QVector2D XSectionPolylineEntity::GetLowerLeftBasePoint() const
{
    if (points_.isEmpty())
        return QVector2D();
    double x = points_.first()->GetX();
    double y = points_.first()->GetY();
    for (const Point* point : points_) {
        x = qMin(x, point->GetX());
        y = qMin(y, point->GetY());
    }
    return QVector2D(float(x), float(y));
}

void XSectionPolylineEntity::MoveByLowerLeftBasePoint(const QVector2D& target)
{
    if (points_.isEmpty())
        return;
    // Worked out once before the loop, because moving the points shifts the corner it is measured
    // from. With the corner at (2,3) and target (0,0) the points move by (-2,-3).
    const QVector2D d = target - GetLowerLeftBasePoint();
    for (Point* point : points_) {
        point->SetX(point->GetX() + d.x());
        point->SetY(point->GetY() + d.y());
        point->SetZ(0);
    }
}

void XSectionPolylineEntity::MoveByMatrix(const QMatrix4x4& m)
{
    for (Point* point : points_) {
        const QVector3D p = m.map(QVector3D(float(point->GetX()), float(point->GetY()), float(point->GetZ())));
        point->SetX(p.x());
        point->SetY(p.y());
        // The outline is flat, so a z value produced by the matrix is dropped.
        point->SetZ(0);
    }
}

// Has to run again after points have been moved, added or removed, as the result is stored and not
// updated by those methods. An empty outline stores null. It returns the outline itself, so calls
// can be chained.
XSectionPolylineEntity& XSectionPolylineEntity::InitMaxX()
{
    pointByMaxX_ = nullptr;
    for (Point* point : points_) {
        // The strict comparison keeps the first of several points that lie equally far right.
        if (!pointByMaxX_ || point->GetX() > pointByMaxX_->GetX())
            pointByMaxX_ = point;
    }
    return *this;
}

// Builds a rectangle `b` wide and `a` high, starting at the origin and running counterclockwise: a
// = 20 and b = 50 give (0,0), (50,0), (50,20), (0,20). The caller owns it.
XSectionPolylineEntity* XSectionPolylineEntity::GetDef(const QString& color, double a, double b)
{
    auto* polyline = new XSectionPolylineEntity();
    polyline->SetColor(color);
    polyline->AppendPoint(new Point(QVector2D(0, 0), 0));
    polyline->AppendPoint(new Point(QVector2D(float(b), 0), 0));
    polyline->AppendPoint(new Point(QVector2D(float(b), float(a)), 0));
    polyline->AppendPoint(new Point(QVector2D(0, float(a)), 0));
    return polyline;
}

QList<XSectionPolylineEntity*>
XSectionPolylineEntity::ArrangeShellsAndHoles(const QList<XSectionPolylineEntity*>& polylines, int arcPoints)
{
    QList<XSectionPolylineEntity*> shells;
    QList<XSectionPolylineEntity*> holes;
    // Flattened once per polyline and kept, because a hole may be compared with several shells.
    QHash<XSectionPolylineEntity*, QVector<QVector2D>> outlines;
    for (XSectionPolylineEntity* polyline : polylines) {
        (polyline->GetIsShell() ? shells : holes).append(polyline);
        XInfo info;
        QVector<int> indexes;
        // A dash of 0 asks for solid lines, so holes are flattened as full outlines too.
        // outlines[polyline] creates the empty entry that is filled here.
        polyline->GetPointList(info, outlines[polyline], indexes, arcPoints, 0);
    }
    // Runs backwards so that removeAt does not shift the holes still to be visited. As a result, a
    // shell receives its holes in reverse list order.
    for (int i = holes.size() - 1; i >= 0; --i) {
        XSectionPolylineEntity* hole = holes.at(i);
        for (XSectionPolylineEntity* shell : shells) {
            if (XGeometricTool::GetContactBetweenPolygons(outlines.value(hole), outlines.value(shell), 4)) {
                shell->AppendInnerHole(hole);
                holes.removeAt(i);
                // The first shell touched gets the hole. Going on could hang it under a second
                // shell, which would delete it again.
                break;
            }
        }
    }
    return shells + holes;
}

QList<XSectionPolylineEntity*> XSectionPolylineEntity::GetShellList(const QList<XSectionPolylineEntity*>& polylines)
{
    QList<XSectionPolylineEntity*> shells;
    for (XSectionPolylineEntity* polyline : polylines) {
        if (polyline->GetIsShell())
            shells.append(&polyline->InitMaxX());
    }
    const auto maxX = [](const XSectionPolylineEntity* p) {
        // A shell without points counts as lying at x = 0.
        return p->GetPointByMaxX() ? p->GetPointByMaxX()->GetX() : 0.0;
    };
    // Shells ending at 30, 80 and 30 come out as 80, 30, 30, with the two equal ones in their
    // earlier order.
    std::stable_sort(shells.begin(), shells.end(),
                     [&maxX](const XSectionPolylineEntity* a, const XSectionPolylineEntity* b) { return maxX(a) > maxX(b); });
    return shells;
}

// ---------------------------------------------------------------- record operations

void XSectionPolylineEntity::UpdateNewEntity()
{
    // The base goes first, since the points are then tied to the id this outline has afterwards.
    // Points marked deleted are passed over and keep their old link.
    XOpenglBaseEntity::UpdateNewEntity();
    for (Point* point : points_) {
        if (point->GetIsDelEntityState())
            continue;
        point->UpdateNewEntity();
        point->SetPolylineId(GetId());
    }
}

// Tries the outline itself, then its points in list order, and returns null if none knows the id.
qav::core::XBaseEntity* XSectionPolylineEntity::GetSubById(const QString& id)
{
    if (qav::core::XBaseEntity* self = XBaseEntity::GetSubById(id))
        return self;
    for (Point* point : points_) {
        if (qav::core::XBaseEntity* found = point->GetSubById(id))
            return found;
    }
    return nullptr;
}

void XSectionPolylineEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    const QVariant fmax = float(std::numeric_limits<float>::max());
    const QVariant fmin = -float(std::numeric_limits<float>::max());
    rows.append(XEntityProperty({1413}, QStringLiteral("is_shell"), isShell_, {}, false, 0, 0, QString()));
    rows.append(XEntityProperty({611, 1415}, QStringLiteral("group_index"), groupIndex_, {}, false, 0.0f, 99999.0f,
                                QString()));
    rows.append(XEntityProperty({40}, QStringLiteral("color"), QColor(color_), {}, false, 0, 0, QString()));
    rows.append(XEntityProperty({1422}, QStringLiteral("roughness"), roughness_, {}, false, -99999, 99999, QString()));
    // The names built here, such as x0, y0 and bulge0, are the ones SetPropertyVal takes apart, so
    // both places have to change together. The number is the position in the list, not the sort
    // number.
    for (int i = 0; i < points_.size(); ++i) {
        const QString n = QString::number(i);
        rows.append(XEntityProperty({XLanguage::Tr(510).arg(i)}, QStringLiteral("x") + n, points_.at(i)->GetX(), {},
                                    false, fmin, fmax, QString()));
        rows.append(XEntityProperty({XLanguage::Tr(511).arg(i)}, QStringLiteral("y") + n, points_.at(i)->GetY(), {},
                                    false, fmin, fmax, QString()));
        rows.append(XEntityProperty({XLanguage::Tr(1414) + n}, QStringLiteral("bulge") + n,
                                    points_.at(i)->GetBulge(), {}, false, fmin, fmax, QString()));
    }
}

bool XSectionPolylineEntity::Save(XInfo& info)
{
    const bool deleting = GetIsDelEntityState();
    // The outline is checked before anything is written: a self-crossing one stores nothing.
    if (!deleting && points_.size() >= 3) {
        QVector<QVector2D> poly;
        GetPointList(poly);
        XGeometricTool::GetIsSimplePolyline(poly, info);
        if (!info.GetIsFunResult()) {
            info.Append(QStringLiteral("第") + GetName() + QStringLiteral("个多边形，包含")
                        + QString::number(points_.size()) + QStringLiteral("个点"));
            return false;
        }
        // Stored outlines run counterclockwise. Turning one round changes sort numbers and bulges,
        // so it has to happen before the points are saved.
        if (!GetIsCounterclockwise())
            ReversePointVector();
    }
    // Opened after the checks, so a rejected outline starts no transaction. The returns below, up
    // to the commit, leave it uncommitted.
    qav::core::XTransactionGuard guard;
    if (!qav::service::material::XSectionPolylineService::GetService().Save(this, false, info))
        return false;
    if (deleting) {
        // The point rows go with the polyline.
        for (Point* point : points_)
            point->SetEntityDel();
    }
    // Comes after the outline's own save, because the points are linked to its id there.
    if (!SavePoints(info))
        return false;
    if (guard.GetIsActive() && !guard.Commit()) { // no transaction in network mode
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    // Done after the commit, so a failed save does not move the points to this state.
    if (GetEntityState() == 4) {
        for (Point* point : points_)
            point->SetEntityState(4);
    }
    info.SetIsFunResult(true);
    return true;
}

bool XSectionPolylineEntity::SavePoints(XInfo& info)
{
    QList<Point*> all = points_;
    // Points taken out by RemoveLastPoint are marked deleted and are passed along so that their
    // rows go too.
    all += deletedPoints_;
    for (Point* point : points_) {
        // Links points added before the outline had its present id. Points marked deleted keep the
        // link they have.
        if (!point->GetIsDelEntityState())
            point->SetPolylineId(GetId());
    }
    // In this mode the points go out as one list in a single call. Otherwise they are saved one by
    // one, and the first failure stops the loop before Save commits.
    if (qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE)
        return qav::repository::material::XSectionPolylinePointRepository::GetRepository().SaveList(all, info);
    auto& service = qav::service::material::XSectionPolylinePointService::GetService();
    for (Point* point : all) {
        if (!service.Save(point, false, info))
            return false;
    }
    return true;
}

QJsonObject XSectionPolylineEntity::ToJsonObject(const QMap<QString, QString>& names)
{
    QJsonObject object = XOpenglBaseEntity::ToJsonObject(names);
    QJsonArray array;
    for (Point* point : points_) {
        // Points marked deleted are left out, so reading the object back does not revive them.
        if (!point->GetIsDelEntityState())
            array.append(point->ToJsonObject({}));
    }
    object.insert(QStringLiteral("pointArray"), array);
    return object;
}

void XSectionPolylineEntity::InitByJson(const QJsonObject& json, const QMap<QString, QString>& names)
{
    XOpenglBaseEntity::InitByJson(json, names);
    const auto found = json.constFind(QStringLiteral("pointArray"));
    // Without a pointArray the existing points stay as they are.
    if (found == json.constEnd())
        return;
    for (const QJsonValue& element : found->toArray()) {
        auto* point = new Point();
        point->InitByJson(element.toObject(), names);
        // Points are added to those already present, so a filled outline read again would hold
        // both sets. A pointArray value that is not an array reads as empty and adds nothing.
        AppendPoint(point);
    }
}

// "x3", "y3" and "bulge0" address one point's value; everything else goes to the base.
bool XSectionPolylineEntity::SetPropertyVal(const QString& name, const QVariant& value, XInfo& info)
{
    if (name.size() > 1) {
        bool ok = false;
        // First tries a one-letter prefix: x3 splits into x and 3. For bulge0 the rest, "ulge0",
        // is no number, so the second try splits after five letters into bulge and 0. A name like
        // color fits neither and goes to the base.
        QString prefix = name.left(1);
        int index = name.mid(1).toInt(&ok);
        if (!ok && name.size() >= 6) {
            prefix = name.left(5);
            index = name.mid(5).toInt(&ok);
        }
        const bool known = prefix == QLatin1String("x") || prefix == QLatin1String("y") || prefix == QLatin1String("bulge");
        // The index is a list position. A name such as x9 on an outline of four points fails here
        // and is left to the base, as is a value the point itself refuses.
        if (ok && known && index >= 0 && index < points_.size()) {
            if (points_.at(index)->SetPropertyVal(prefix, value, info))
                return true;
        }
    }
    return XOpenglBaseEntity::SetPropertyVal(name, value, info);
}

void XSectionPolylineEntity::AddGiveUpAndRedo(qav::core::XGiveUpAndRedoOperationType type)
{
    XOpenglBaseEntity::AddGiveUpAndRedo(type);
    // For types 2 and 3 the points record a step as well, so that GiveUp and Redo find one to
    // return to.
    if (type == 2 || type == 3) {
        for (Point* point : points_)
            point->AddGiveUpAndRedo(type);
    }
}

qav::core::XGiveUpAndRedoOperationType XSectionPolylineEntity::GiveUp()
{
    // The base goes first because the type it returns decides whether the points have to step back
    // too. With type 2 they do.
    const qav::core::XGiveUpAndRedoOperationType type = XOpenglBaseEntity::GiveUp();
    if (type == 2) {
        for (Point* point : points_)
            point->GiveUp();
    }
    return type;
}

qav::core::XGiveUpAndRedoOperationType XSectionPolylineEntity::Redo()
{
    // Mirrors GiveUp: the points step forward again under the same condition, so outline and
    // points stay in step.
    const qav::core::XGiveUpAndRedoOperationType type = XOpenglBaseEntity::Redo();
    if (type == 2) {
        for (Point* point : points_)
            point->Redo();
    }
    return type;
}

} // namespace qav::entity::material
