// The bend of a window type: where and how far its line and slab materials are bent.
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_curve_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <cmath>
#include <limits>

namespace qav::entity::doorwindow {

using qav::core::XEntityProperty;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOpenglParam;
using qav::core::XOpenglTexturesItem;
using qav::core::XOpenglVerticesItem;
using qav::core::XOperationPoint;

namespace {
// Describes a bend by a base point, an end point that gives the axis, a V point that gives the
// starting direction, and an angle. The three points are stored as world coordinates, so each move
// or turn of the whole bend has to carry all of them. The directions at the middle and end of the
// bend are worked out by turning the V point about the axis. The bent materials are kept as
// comma-separated ids, where the item below stands for all of them.
const QString ALL = QStringLiteral("all");

// The turn of a point about an axis through a centre, as the base class's Rotate builds it.
QMatrix4x4 AxisTurn(const QVector3D& centre, const QString& axis, double degrees)
{
    QMatrix4x4 matrix;
    matrix.translate(centre);
    if (axis == QLatin1String("x"))
        matrix.rotate(float(degrees), 1, 0, 0);
    else if (axis == QLatin1String("y"))
        matrix.rotate(float(degrees), 0, 1, 0);
    else
        matrix.rotate(float(degrees), 0, 0, 1);
    // Matrix calls apply to a point in reverse order: the centre goes to the origin first, then
    // comes the turn, then the way back. With centre (10, 0, 0) and 90 degrees about z, (20, 0, 0)
    // lands on (10, 10, 0). An axis name other than x or y turns about z.
    matrix.translate(-centre);
    return matrix;
}
} // namespace

// Both points coincide here, so the bend has no axis and its turns change nothing until an end
// point is set.
XCurveEntity::XCurveEntity() : XCurveEntity(qav::core::NULL_STRING, QVector3D(0, 0, 0), QVector3D(0, 0, 0)) {}

XCurveEntity::XCurveEntity(const QString& windowTypeId)
    : XCurveEntity(windowTypeId, QVector3D(0, 0, 0), QVector3D(0, 0, 100))
{
}

XCurveEntity::XCurveEntity(const QString& windowTypeId, const QVector3D& basePoint, const QVector3D& endPoint)
    : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(1463);
    SetBasePoint(basePoint);
    SetEx(endPoint.x());
    SetEy(endPoint.y());
    SetEz(endPoint.z());
    // The V point starts at the world position (100, 100, 0) whatever base point was passed; it is
    // not an offset from the base.
    SetVx(100);
    SetVy(100);
    SetVz(0);
    SetAngle(90);
    SetPolylineId(qav::core::NULL_STRING);
}

// The columns are copied as they are, so the copy lists the same material ids. A new column must
// be added here too, or Clone would drop its value.
XCurveEntity::XCurveEntity(const XCurveEntity& other)
    : XOpenglBaseEntity(other), ex_(other.ex_), ey_(other.ey_), ez_(other.ez_), vx_(other.vx_), vy_(other.vy_),
      vz_(other.vz_), angle_(other.angle_), entityids_(other.entityids_), sort_(other.sort_),
      startPositionType_(other.startPositionType_), polylineId_(other.polylineId_)
{
    SetEntityName(1463);
}

XCurveEntity::~XCurveEntity() = default;

XCurveEntity* XCurveEntity::Clone() { return new XCurveEntity(*this); }

XCurveEntity& XCurveEntity::SetEx(double value)
{
    SetColumnValue(ex_, "ex", value);
    return *this;
}

XCurveEntity& XCurveEntity::SetEy(double value)
{
    SetColumnValue(ey_, "ey", value);
    return *this;
}

XCurveEntity& XCurveEntity::SetEz(double value)
{
    SetColumnValue(ez_, "ez", value);
    return *this;
}

XCurveEntity& XCurveEntity::SetVx(double value)
{
    SetColumnValue(vx_, "vx", value);
    return *this;
}

XCurveEntity& XCurveEntity::SetVy(double value)
{
    SetColumnValue(vy_, "vy", value);
    return *this;
}

XCurveEntity& XCurveEntity::SetVz(double value)
{
    SetColumnValue(vz_, "vz", value);
    return *this;
}

XCurveEntity& XCurveEntity::SetAngle(double value)
{
    SetColumnValue(angle_, "angle", value);
    return *this;
}

XCurveEntity& XCurveEntity::SetEntityids(const QString& value)
{
    SetColumnValue(entityids_, "entityids", value);
    return *this;
}

XCurveEntity& XCurveEntity::SetSort(int value)
{
    SetColumnValue(sort_, "sort", value);
    return *this;
}

XCurveEntity& XCurveEntity::SetStartPositionType(int value)
{
    SetColumnValue(startPositionType_, "start_position_type", value);
    return *this;
}

XCurveEntity& XCurveEntity::SetPolylineId(const QString& value)
{
    SetColumnValue(polylineId_, "polyline_id", value);
    return *this;
}

// The columns are doubles but the point holds floats, so about 7 digits survive: 16777217 is
// returned as 16777216.
QVector3D XCurveEntity::GetEndPoint() const { return QVector3D(float(ex_), float(ey_), float(ez_)); }

void XCurveEntity::SetEndPoint(const QVector3D& point)
{
    SetEx(point.x());
    SetEy(point.y());
    SetEz(point.z());
}

QVector3D XCurveEntity::GetVPoint() const { return QVector3D(float(vx_), float(vy_), float(vz_)); }

void XCurveEntity::SetVPoint(const QVector3D& point)
{
    SetVx(point.x());
    SetVy(point.y());
    SetVz(point.z());
}

double XCurveEntity::GetLength() const { return XGeometricTool::GetDistance3D(GetBasePoint(), GetEndPoint()); }

XCurveEntity& XCurveEntity::SetLength(double length)
{
    // The base stays and the end slides along the present axis. From (0, 0, 0) to (0, 0, 100), a
    // length of 250 puts the end at (0, 0, 250), and so does -250.
    SetEndPoint(XGeometricTool::GetPointByLine3D(GetBasePoint(), GetEndPoint(), std::fabs(length)));
    return *this;
}

// Rotating about a zero axis would scale points by cos(angle) instead of turning them; a bend
// without an axis turns nothing.
QMatrix4x4 XCurveEntity::GetBendTurn(double degrees) const
{
    QMatrix4x4 turn;
    const QVector3D base = GetBasePoint();
    const QVector3D axis = GetEndPoint() - base;
    // Returns the identity matrix when base and end coincide, so mapped points come back
    // unchanged.
    if (XGeometricTool::GetCompareByPoint(axis, QVector3D(0, 0, 0), 12) || axis.lengthSquared() <= 0.0f)
        return turn;
    // Shifts the axis to the origin, turns and shifts back, applied to a point from the last call
    // to the first. With the axis from (0, 0, 0) to (0, 0, 100), 90 degrees take (100, 100, 0) to
    // (-100, 100, 0).
    turn.translate(base);
    turn.rotate(float(degrees), axis);
    turn.translate(-base);
    return turn;
}

// Only the direction of the V point counts here, as the distance is fixed at 2000: base (0, 0, 0)
// and V (100, 100, 0) give about (1414.2, 1414.2, 0).
QVector3D XCurveEntity::GetBsvPoint() const { return XGeometricTool::GetPointByLine3D(GetBasePoint(), GetVPoint(), 2000); }

// Half the angle gives the direction in the middle of the bend. With an upright axis and 90
// degrees, the point (1414.2, 1414.2, 0) comes to about (0, 2000, 0).
QVector3D XCurveEntity::GetMsvPoint() const { return GetBendTurn(angle_ / 2.0).map(GetBsvPoint()); }

QVector3D XCurveEntity::GetEsvPoint() const { return GetBendTurn(angle_).map(GetBsvPoint()); }

// Uses only the three points passed in; the bend's own axis and angle play no part, unlike in the
// overload without arguments.
QVector3D XCurveEntity::GetEsvPoint(const QVector3D& a, const QVector3D& b, const QVector3D& c) const
{
    return XGeometricTool::GetFourthPointSimple(a, b, c);
}

// Turns the V point itself, so the result keeps V's distance from the axis instead of the fixed
// 2000.
QVector3D XCurveEntity::GetEVPoint() const { return GetBendTurn(angle_).map(GetVPoint()); }

// ---- material list

void XCurveEntity::AppendEntityId(const QString& id)
{
    // An empty id would leave an empty item between two commas. An id that is already listed is
    // appended once more.
    if (id.isEmpty())
        return;
    SetEntityids(entityids_.isEmpty() ? id : entityids_ + QLatin1Char(',') + id);
}

// Whole items are compared, so an id that merely contains the marker's letters does not make the
// bend global.
bool XCurveEntity::GetIsGlobal() const { return entityids_.split(QLatin1Char(',')).contains(ALL); }

XCurveEntity& XCurveEntity::SetIsGlobal(bool global)
{
    // Without this exit, setting the flag twice would append a second marker.
    if (GetIsGlobal() == global)
        return *this;
    // Splitting an empty text would otherwise yield one empty item, and the joined list would
    // begin with a comma. Single ids stay beside the marker: "a,b" becomes "a,b,all" and returns
    // to "a,b" when the flag is cleared.
    QStringList parts = entityids_.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (global)
        parts.append(ALL);
    else
        parts.removeAll(ALL);
    SetEntityids(parts.join(QLatin1Char(',')));
    return *this;
}

// ---- moving

void XCurveEntity::MoveEndAndV(const QVector3D& d)
{
    // The base point is left alone; callers must have moved it by the same offset, or the axis and
    // the starting direction would change.
    SetEx(ex_ + d.x());
    SetEy(ey_ + d.y());
    SetEz(ez_ + d.z());
    SetVx(vx_ + d.x());
    SetVy(vy_ + d.y());
    SetVz(vz_ + d.z());
}

void XCurveEntity::Move(double dx, double dy, double dz)
{
    XOpenglBaseEntity::Move(dx, dy, dz);
    MoveEndAndV(QVector3D(float(dx), float(dy), float(dz)));
}

void XCurveEntity::Rotate(const QVector3D& centre, const QString& axis, double degrees)
{
    const QMatrix4x4 turn = AxisTurn(centre, axis, degrees);
    // End and V go through the same turn as the base class gives the base point, so the bend moves
    // as a rigid body: its length, V's distance and the angle stay as they were.
    const QVector3D end = turn.map(GetEndPoint());
    const QVector3D v = turn.map(GetVPoint());
    XOpenglBaseEntity::Rotate(centre, axis, degrees);
    SetEndPoint(end);
    SetVPoint(v);
}

bool XCurveEntity::SetPropertyVal(const QString& name, const QVariant& value, XInfo& info)
{
    // Kept because the base class overwrites the base point, and the offset for the other two
    // points can only be found from the old one.
    const QVector3D before = GetBasePoint();
    if (XOpenglBaseEntity::SetPropertyVal(name, value, info)) {
        // Changing a base coordinate moves the whole bend: x from 10 to 25 also adds 15 to ex and
        // vx. Setting ex or vx moves just that point.
        if (name == QLatin1String("x") || name == QLatin1String("y") || name == QLatin1String("z"))
            MoveEndAndV(GetBasePoint() - before);
        return true;
    }
    XWindowTypeEntity* windowType = GetWindowTypeEntity();
    // "add" is a command rather than a column: its value is the name of a material in the window
    // type. Other names, or a bend without a window type, are refused without a message of their
    // own.
    if (name != QLatin1String("add") || !windowType)
        return false;
    qav::core::XBaseEntity* sub = windowType->GetSubByName(value.toString());
    // A cast of a null pointer gives null, so a name that was not found needs no separate test and
    // falls through to the messages below.
    if (qobject_cast<XLineMaterialEntity*>(sub) || qobject_cast<XSlabMaterialEntity*>(sub)) {
        AppendEntityId(sub->GetId());
        // The base class has already turned this name down, so the result is set explicitly
        // instead of relying on what info holds.
        info.SetIsFunResult(true);
        return true;
    }
    // Tells two mistakes apart: the name belongs to something other than a line or slab material,
    // or nothing has that name.
    info.Append(sub ? QStringLiteral("add属性：必须是线材或板材对象") : QStringLiteral("add属性：需要指定线材或板材对象名称"));
    info.SetIsFunResult(false);
    return false;
}

bool XCurveEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XCurveService::GetService().Save(this, false, info);
}

// ---- drawing, handles, bounds

// The four directions from B, in world coordinates, drawn only where hidden helpers are drawn.
bool XCurveEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                                    QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    Q_UNUSED(textures);
    Q_UNUSED(info);
    if (!param || !param->isShowHidden)
        return true;
    const float width = float(param->isHighlight ? param->highlightLineWidth : param->tagLineWidth);
    const QVector3D base = GetBasePoint();
    const QPair<QVector3D, QColor> segments[] = {{GetEndPoint(), QColor(0, 0, 0, 255)},
                                                 {GetVPoint(), QColor(255, 0, 0, 255)},
                                                 {GetEVPoint(), QColor(0, 0, 255, 255)},
                                                 {GetMsvPoint(), QColor(0, 255, 0, 255)}};
    // One item per line, because an item carries a single colour: black for the axis, red for the
    // start of the bend, blue for its end and green for its middle. The green line is 2000 long,
    // the others end at their points.
    for (const auto& segment : segments) {
        auto* item = new XOpenglVerticesItem(qav::core::Lines, segment.second, this);
        item->SetLineWidth(width);
        item->AppendVertices(base)->AppendVertices(segment.first);
        vertices.append(item);
    }
    return true;
}

void XCurveEntity::GetOpenglVerticesOperationPointList(XOpenglParam* param, QVector<XOperationPoint>& points)
{
    XOpenglBaseEntity::GetOpenglVerticesOperationPointList(param, points);
    // The indexes 1 to 3 are the ones OperationPointEdit tells apart. The last handle has no
    // stored position; it follows from V and the angle, so dragging it changes the angle.
    points.append(XOperationPoint(1, {233}, GetEndPoint()));
    points.append(XOperationPoint(2, {QStringLiteral("弯曲起点")}, GetVPoint()));
    points.append(XOperationPoint(3, {QStringLiteral("弯曲终点")}, GetEVPoint()));
}

void XCurveEntity::OperationPointEdit(XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                                      const QVector3D& to)
{
    const QVector3D base = GetBasePoint(), end = GetEndPoint();
    int handle = -1;
    // With several handles picked, the lowest index alone is edited: 1 and 3 together act as 1.
    // Indexes above 3 are ignored.
    for (int candidate = 0; candidate <= 3 && handle < 0; ++candidate) {
        if (indexes.contains(candidate))
            handle = candidate;
    }
    if (handle == 0) {
        const QVector3D d = to - from;
        // All three points take the same offset, so the bend keeps its length, direction and
        // angle.
        SetBasePoint(base + d);
        SetEndPoint(end + d);
        SetVPoint(GetVPoint() + d);
    } else if (handle == 1) {
        // The end handle changes the length but not the direction: the target is dropped onto the
        // axis. For an axis from (0, 0, 0) to (0, 0, 100), a target of (30, 0, 150) has its foot
        // at (0, 0, 150), giving length 150.
        const QVector3D foot = XGeometricTool::GetFootDrop3D(base, end, to);
        SetLength(XGeometricTool::GetDistance3D(foot, base));
    } else if ((handle == 2 || handle == 3) && param) {
        const QVector3D n = (end - base).normalized();
        X_LOG_DEBUG << "弯曲单位向量" << n;
        QVector3D crossing;
        XInfo local;
        // `to` is not used for these two handles; the new position is where the view ray cuts the
        // plane through the base at right angles to the axis. Subtracting the base lets that plane
        // pass through the origin. If no crossing is found, the bend stays unchanged.
        if (!XGeometricTool::GetLinePlaneCrossP3D(param->rayNear - base, param->rayFar - base, n, crossing, local))
            return;
        if (handle == 2) {
            // The crossing is relative to the base, so the base is added back. V then lies square
            // to the axis.
            SetVPoint(base + crossing);
            X_LOG_DEBUG << "近视点" << param->rayNear << "远视点" << param->rayFar << "弯曲起点新坐标"
                        << GetVPoint() << "xoy交点" << param->cursorWorld;
        } else {
            // The angle at the base between the picked direction and V: with the base at the
            // origin and V (100, 100, 0), a crossing at (-50, 50, 0) gives 90.
            SetAngle(XGeometricTool::GetAngle3D(base, base + crossing, GetVPoint()));
        }
    }
}

bool XCurveEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(info);
    // Only the axis counts for the bounds; V and the directions drawn from the base do not widen
    // them.
    XGeometricTool::GetMinAndMaxPoint(QVector<QVector3D>{GetBasePoint(), GetEndPoint()}, min, max, true);
    return true;
}

void XCurveEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglBaseEntity::GetEntityProperty(rows);
    const double f = FLOAT_LIMIT;
    const auto row = [&](const QVector<QVariant>& caption, const char* name, const QVariant& value, bool readOnly,
                         const QVariant& min, const QVariant& max) -> XEntityProperty& {
        // The row is returned by reference so that the caller can finish it, which has to happen
        // before another row is appended, as the vector may then move its elements.
        rows.append(XEntityProperty(caption, QString::fromLatin1(name), value, {9, QString::fromLatin1(name)},
                                    readOnly, min, max, QString()));
        return rows.last();
    };
    // Shown but not editable; the length follows from the base and end points and changes with
    // them.
    row({74}, "length", GetLength(), true, -f, f);
    row({571}, "ex", ex_, false, -f, f);
    row({572}, "ey", ey_, false, -f, f);
    row({713}, "ez", ez_, false, -f, f);
    // An integer column, hence the limits of int instead of the floating-point ones.
    row({157}, "sort", sort_, false, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    row({565}, "angle", angle_, false, -f, f);
    row({764, 575}, "vx", vx_, false, -f, f);
    row({764, 576}, "vy", vy_, false, -f, f);
    row({764, 708}, "vz", vz_, false, -f, f);
    // `start` must be filled in completely before the last row is appended below, since that
    // append can invalidate the reference.
    XEntityProperty& start = row({QStringLiteral("弯曲起始位置")}, "start_position_type", startPositionType_, false, 0, 0);
    start.enumParams.Insert(0, QStringLiteral("中间向两侧"));
    start.enumParams.Insert(1, 101);
    start.enumParams.Insert(2, 102);
    start.enumParams.Insert(4, 637);
    start.enumParams.Insert(3, 1286);
    start.isEnum = true;
    row({QStringLiteral("全局")}, "is_global", GetIsGlobal(), false, 0, 0);
}

} // namespace qav::entity::doorwindow
