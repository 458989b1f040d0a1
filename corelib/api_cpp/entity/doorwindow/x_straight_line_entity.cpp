// A straight line segment of a window type's drawing.
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/service/doorwindow/x_straight_line_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XCatchData;
using qav::core::XEntityProperty;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOpenglParam;
using qav::core::XOpenglTexturesItem;
using qav::core::XOpenglVerticesItem;
using qav::core::XOperationPoint;
using qav::core::XRotationOrder;

// Begins as a line of no length at the origin; both arguments of GetRotateAngle are the zero
// vector, so no direction is implied.
XStraightLineEntity::XStraightLineEntity() : XOpenglBaseEntity(qav::core::NULL_STRING)
{
    SetEntityName(49);
    SetBasePoint(QVector3D(0, 0, 0));
    SetLength(0.0);
    const QVector3D angles = XGeometricTool::GetRotateAngle(QVector3D(), QVector3D());
    SetAngleX(angles.x());
    SetAngleY(angles.y());
    SetAngleZ(angles.z());
}

XStraightLineEntity::XStraightLineEntity(const QString& windowTypeId, const QVector3D& start, const QVector3D& end)
    : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(49);
    // The base point must be set before the end point, because SetEndPoint measures the length and
    // the angles from it. A start of (1, 0, 0) and an end of (4, 4, 0) store a length of 5.
    SetBasePoint(start);
    SetEndPoint(end);
}

// The base class copies the placement and the length is taken over directly, without going through
// SetLength. The end point needs no copying, since it is derived from these.
XStraightLineEntity::XStraightLineEntity(const XStraightLineEntity& other)
    : XOpenglBaseEntity(other), length_(other.length_)
{
}

XStraightLineEntity::~XStraightLineEntity() = default;

XStraightLineEntity* XStraightLineEntity::Clone() { return new XStraightLineEntity(*this); }

XStraightLineEntity& XStraightLineEntity::SetLength(double value)
{
    // Base point and angles stay as they are, so a new length slides the end point along the
    // line's present direction.
    SetColumnValue(length_, "length", value);
    return *this;
}

QVector3D XStraightLineEntity::GetEndPoint() const
{
    // The length is narrowed to float before GetCoordTransform places the point in situ, so an end
    // point that is written and read back is only as exact as a float.
    QVector3D end(float(length_), 0.0f, 0.0f);
    GetCoordTransform(end);
    return end;
}

// GetRotateAngle turns about z first and about y second. That pairing fits every order when one of
// the two angles is 0; otherwise, for an order that turns about y first, it would place the end
// point elsewhere (mirrored for a leftward sloping line), so the angles are taken to fit the order.
void XStraightLineEntity::SetEndPoint(const QVector3D& end)
{
    const QVector3D start = GetBasePoint();
    // The length has to be stored first: the check below and the final turn both read it back
    // through GetLength.
    SetLength(XGeometricTool::GetDistance3D(start, end));
    // A line has no turn about its own axis; a line of no length points along x.
    SetAngleX(0.0);
    // Two coinciding points give no direction, so the angles of the former line are cleared
    // instead of lingering on.
    if (GetLength() <= 1e-12) {
        SetAngleY(0.0);
        SetAngleZ(0.0);
    }
    TurnLocalXTowards(start, end, GetLength());
}

void XStraightLineEntity::SetX1(double value)
{
    // Only one coordinate is replaced, yet the length and the angles are worked out anew, because
    // the end point is not stored. Setting x1, y1 and z1 in turn therefore passes through
    // intermediate lines.
    QVector3D end = GetEndPoint();
    end.setX(float(value));
    SetEndPoint(end);
}

void XStraightLineEntity::SetY1(double value)
{
    // With a start of (0, 0, 0) and an end of (3, 0, 0), a value of 4 gives the end (3, 4, 0) and
    // changes the length from 3 to 5.
    QVector3D end = GetEndPoint();
    end.setY(float(value));
    SetEndPoint(end);
}

void XStraightLineEntity::SetZ1(double value)
{
    QVector3D end = GetEndPoint();
    end.setZ(float(value));
    SetEndPoint(end);
}

bool XStraightLineEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XStraightLineService::GetService().Save(this, false, info);
}

// The segment is built in world coordinates, so its offset copies run along the world axes.
bool XStraightLineEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param,
                                                           QVector<XOpenglVerticesItem*>& vertices,
                                                           QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    Q_UNUSED(info);
    QColor color;
    float lineWidth = 1.0f;
    // No draw style means nothing to draw, which counts as success; the lists stay as they were.
    if (!GetDrawStyle(param, color, lineWidth))
        return true;
    auto* segment = new XOpenglVerticesItem(qav::core::Lines, color, this);
    segment->SetLineWidth(lineWidth);
    segment->AppendVertices(GetBasePoint())->AppendVertices(GetEndPoint());
    QVector<XOpenglVerticesItem*> copies;
    QVector<XOpenglTexturesItem*> noTextures;
    // The line has no textures, so an empty list goes in for them. The copies are gathered in a
    // list of their own and join the output after the segment.
    GetOffsetVerticesAndTexturesList({segment}, copies, noTextures, textures);
    vertices.append(segment);
    vertices += copies;
    return true;
}

bool XStraightLineEntity::GetOpenglVerticesItemCatchList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& items,
                                                         XInfo& info)
{
    Q_UNUSED(info);
    if (!param)
        return true;
    // Integer division: a point size of 7 gives 3. Both end markers use the same value.
    const int h = param->pointSize / 2;
    // Unlike the drawn segment, this item is given no owner entity.
    auto* segment = new XOpenglVerticesItem(qav::core::Lines, param->catchPointColor, nullptr);
    segment->AppendVertices(GetBasePoint())->AppendVertices(GetEndPoint());
    items.append(segment);
    items.append(GetMarkerSquare(GetBasePoint(), h, param->catchPointColor));
    items.append(GetMarkerSquare(GetEndPoint(), h, param->catchPointColor));
    return true;
}

void XStraightLineEntity::GetOpenglVerticesOperationPointList(XOpenglParam* param, QVector<XOperationPoint>& points)
{
    // The base class adds its handles first. The numbers 1 and 2 given here are the ones
    // OperationPointEdit tests, where 0 stands for the start, so both methods have to change
    // together.
    XOpenglBaseEntity::GetOpenglVerticesOperationPointList(param, points);
    const QVector3D end = GetEndPoint();
    points.append(XOperationPoint(1, {416}, XGeometricTool::GetMiddle3D(GetBasePoint(), end)));
    points.append(XOperationPoint(2, {233}, end));
}

// The middle handle moves the whole line, the start handle moves the start and keeps the end, the
// end handle moves the end; any other combination changes nothing.
void XStraightLineEntity::OperationPointEdit(XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                                             const QVector3D& to)
{
    Q_UNUSED(param);
    if (indexes.isEmpty())
        return;
    // The drag counts as a difference, so the grab need not hit the handle exactly: from (10, 0,
    // 0) to (12, 1, 0) shifts by (2, 1, 0).
    QMatrix4x4 shift;
    shift.translate(to - from);
    if (indexes.contains(1)) {
        // Moving the base point is enough, as the end is derived from it. Index 1 wins even when
        // other handles are selected along with it.
        SetBasePoint(shift.map(GetBasePoint()));
    } else if (indexes.size() == 1 && indexes.first() == 0) {
        // The end must be read before the base point moves, or it would move too. Dragging the
        // start of a line from (0, 0, 0) to (10, 0, 0) by (2, 0, 0) keeps the end at x = 10 and
        // leaves a length of 8.
        const QVector3D end = GetEndPoint();
        SetBasePoint(shift.map(GetBasePoint()));
        SetEndPoint(end);
    } else if (indexes.size() == 1 && indexes.first() == 2) {
        SetEndPoint(shift.map(GetEndPoint()));
    }
}

bool XStraightLineEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(info);
    // A straight segment never reaches beyond its two ends, so these alone give the bounds.
    XGeometricTool::GetMinAndMaxPoint(QVector<QVector3D>{GetBasePoint(), GetEndPoint()}, min, max, true);
    return true;
}

bool XStraightLineEntity::GetCatchData(XOpenglParam* param, XCatchData* data)
{
    // A hit in the base class ends the search, so its catch points take precedence over those
    // below. It is called before the null check and may receive null pointers.
    if (XOpenglBaseEntity::GetCatchData(param, data))
        return true;
    if (!param || !data)
        return false;
    const QVector3D start = GetBasePoint(), end = GetEndPoint();
    if (data->catchType == 2) {
        // The order matters: on a line so short on screen that both points lie in the pick box,
        // the end wins over the middle.
        const QPair<QVector3D, qav::core::XLanguageContentType> candidates[] = {
            {end, 730}, {XGeometricTool::GetMiddle3D(start, end), 731}};
        for (const auto& candidate : candidates) {
            if (param->IsInPickBox(param->Project(candidate.first, true))) {
                data->point = candidate.first;
                data->title = candidate.second;
                return true;
            }
        }
        return false;
    }
    // Here the whole segment is the target, and both ends are handed back instead of a single
    // point and title.
    if (data->catchType == 4 && param->IsSegmentInPickBox(param->Project(start, false), param->Project(end, false))) {
        data->point = start;
        data->point2 = end;
        return true;
    }
    return false;
}

void XStraightLineEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglBaseEntity::GetEntityProperty(rows);
    const QVector3D end = GetEndPoint();
    // The length row shows the stored field; x1, y1 and z1 show the end point computed above and
    // change whenever the start, the length or an angle does.
    rows.append(FloatRow({74}, QStringLiteral("length"), length_));
    rows.append(FloatRow({571}, QStringLiteral("x1"), end.x()));
    rows.append(FloatRow({572}, QStringLiteral("y1"), end.y()));
    rows.append(FloatRow({713}, QStringLiteral("z1"), end.z()));
}

} // namespace qav::entity::doorwindow
