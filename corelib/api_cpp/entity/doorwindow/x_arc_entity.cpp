// A circular arc of a window type's drawing, stored as chord length and arch height.
#include "api_cpp/entity/doorwindow/x_arc_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_arc_service.h"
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

// Holds an arc by its start, chord length, signed arch height and placement, and works out its
// other points and measures from these when asked. The setters for radius, centre angle, end point
// and centre turn their value back into the stored ones, so no derived figure can go stale. Chord
// and height are tied by a clamp, which makes their order matter: chord first, then height.
// Drawing samples the curve in local coordinates, while snapping and the handles work with the
// placed points.
XArcEntity::XArcEntity() : XArcEntity(qav::core::NULL_STRING) {}

XArcEntity::XArcEntity(const QString& windowTypeId) : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(93);
    SetBasePoint(QVector3D(0, 0, 0));
    SetArchHeight(0);
    SetChordLength(0);
    SetAngleZ(0);
}

XArcEntity::XArcEntity(const QString& windowTypeId, const QVector3D& start, const QVector3D& end, double archHeight)
    : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(93);
    SetBasePoint(start);
    // The chord must be set before the height: cl_ is still 0 here, and SetArchHeight would clamp
    // any height to 0. With a chord of 100, an archHeight of 80 is stored as 50.
    SetChordLength(XGeometricTool::GetDistance3D(start, end));
    SetArchHeight(archHeight);
    SetAngleZ(XGeometricTool::GetAngle(QVector2D(start), QVector2D(end)));
}

XArcEntity::XArcEntity(const QString& windowTypeId, double cx, double cy, double cz, double radius,
                       double startAngle, double endAngle)
    : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(93);
    const QVector3D centre{float(cx), float(cy), float(cz)};
    const QVector3D start = XGeometricTool::GetPointByRAndXAngle(centre, radius, startAngle);
    const QVector3D end = XGeometricTool::GetPointByRAndXAngle(centre, radius, endAngle);
    SetBasePoint(start);
    const double chord = XGeometricTool::GetDistance3D(start, end);
    SetChordLength(chord);
    // The points hold floats, so the chord of a half circle can come out slightly longer than 2 *
    // radius. No circle of that radius would span it; the radius is therefore raised to half the
    // chord.
    const double r = radius < chord / 2.0 ? chord / 2.0 : radius;
    double h = 0.0;
    XInfo scratch;
    // For radius 50 and the angles 0 and 90 the chord is about 70.71 and the height about 14.64.
    // If the tool finds no height, the arc stays straight.
    if (XGeometricTool::GetArchHeight(chord, r, h, scratch))
        SetArchHeight(h);
    SetAngleZ(XGeometricTool::GetAngle(QVector2D(start), QVector2D(end)));
    SetBasePoint(start);
}

XArcEntity::XArcEntity(const XArcEntity& other) : XOpenglBaseEntity(other)
{
    SetEntityName(93);
    // Chord before height again: the copy's own cl_ starts at 0, and the other order would flatten
    // it.
    SetChordLength(other.cl_);
    SetArchHeight(other.ah_);
}

XArcEntity::~XArcEntity() = default;

XArcEntity* XArcEntity::Clone() { return new XArcEntity(*this); }

XArcEntity& XArcEntity::SetChordLength(double value)
{
    SetColumnValue(cl_, "cl", std::fabs(value));
    // Keeps |ah| <= cl / 2 when the chord shrinks: with cl 100 and ah 40, a new chord of 60 lowers
    // ah to 30. Setting the chord back to 100 does not restore the 40.
    if (std::fabs(ah_) > cl_ / 2.0)
        SetArchHeight(ah_ < 0 ? -cl_ / 2.0 : cl_ / 2.0);
    return *this;
}

XArcEntity& XArcEntity::SetArchHeight(double value)
{
    if (std::fabs(value) > cl_ / 2.0)
        value = value < 0 ? -cl_ / 2.0 : cl_ / 2.0;
    SetColumnValue(ah_, "ah", value);
    return *this;
}

double XArcEntity::GetR() const
{
    // The tool's message is dropped; callers take a radius of 0 or less to mean a straight arc. A
    // chord of 80 with a height of 20 belongs to a circle of radius 50.
    XInfo scratch;
    return XGeometricTool::GetRadius(cl_, ah_, scratch);
}

XArcEntity& XArcEntity::SetR(double value)
{
    // Half the chord is the smallest circle that still reaches both ends. With cl 80, a value of
    // 30 is raised to 40 and gives height 40, a half circle; a value of 100 gives a height of
    // about 8.35.
    const double r = std::max(value, cl_ / 2.0);
    double h = 0.0;
    XInfo info;
    if (!XGeometricTool::GetArchHeight(cl_, r, h, info)) {
        X_LOG_DEBUG << info.GetInfo();
        return *this;
    }
    // The tool's height carries no side, so the sign of the old one is put back. An arc that was
    // straight bulges to the positive side.
    SetArchHeight(ah_ < 0 ? -h : h);
    return *this;
}

void XArcEntity::SetCenterAngle(double degrees)
{
    // The radius is read once, before anything is stored, because GetR depends on both the chord
    // and the height changed below. Radius 50 and 90 degrees give a chord of about 70.71 and a
    // height of about 14.64.
    const double r = GetR();
    const double chord = XGeometricTool::GetChordLengthByCA(XGeometricTool::AngleToRadian(degrees), r);
    double h = 0.0;
    XInfo scratch;
    if (!XGeometricTool::GetArchHeight(chord, r, h, scratch))
        return;
    // The new chord has to be in place before the height. Opening an arc of chord 20 and radius 50
    // to 180 degrees needs height 50, which the old chord would cut to 10.
    SetChordLength(chord);
    SetArchHeight(h);
}

QVector3D XArcEntity::GetEndPoint() const { return GetCoordTransform(QVector2D(float(cl_), 0.0f)); }

// The y is negated because a positive height bulges towards local -y; a negative height puts the
// middle on the +y side.
QVector3D XArcEntity::GetMiddle() const { return GetCoordTransform(QVector2D(float(cl_ / 2.0), float(-ah_))); }

QVector3D XArcEntity::GetChordMiddle() const { return XGeometricTool::GetMiddle3D(GetBasePoint(), GetEndPoint()); }

QVector3D XArcEntity::GetCenter() const
{
    XInfo scratch;
    // Two circles of this radius pass through both ends; the sign of ah_ picks the one whose
    // centre lies across the chord from the bulge. For cl 80, ah 20 and radius 50 that is local
    // (40, 30).
    const QVector2D local = XGeometricTool::GetCircleCenter(QVector2D(0, 0), QVector2D(float(cl_), 0), GetR(),
                                                            ah_ >= 0, scratch);
    if (!scratch.GetIsFunResult())
        return QVector3D(0, 0, 0);
    return GetCoordTransform(local);
}

// Moving the start is enough: end, middle and centre are all derived from it and follow.
void XArcEntity::MoveBy(const QVector3D& d) { SetBasePoint(GetBasePoint() + d); }

XArcEntity& XArcEntity::SetOx(double value)
{
    // The centre is not stored, so the start is shifted by the difference: with the centre at x
    // 40, a value of 100 moves the arc by 60.
    SetBasePoint(GetBasePoint() + QVector3D(float(value - GetOx()), 0, 0));
    return *this;
}

XArcEntity& XArcEntity::SetOy(double value)
{
    SetBasePoint(GetBasePoint() + QVector3D(0, float(value - GetOy()), 0));
    return *this;
}

XArcEntity& XArcEntity::SetOz(double value)
{
    SetBasePoint(GetBasePoint() + QVector3D(0, 0, float(value - GetOz())));
    return *this;
}

// A straight arc (no radius) has no centre: its angles, lengths and areas are 0.
double XArcEntity::GetCenterAngle() const
{
    if (GetR() <= 0.0)
        return 0.0;
    // The first argument is the corner of the angle. An angle between two directions suffices,
    // since |ah| <= cl / 2 keeps the arc at a half circle or less. Radius 50 and chord 80 give
    // about 106.26 degrees.
    return XGeometricTool::GetAngle3D(GetCenter(), GetBasePoint(), GetEndPoint());
}

double XArcEntity::GetArcLength() const { return XGeometricTool::GetArcLength(GetR(), GetCenterAngle()); }

// The area of the sector between the arc and its two radii, not that between arc and chord: radius
// 50 and arc length 92.73 give about 2318.
double XArcEntity::GetArea() const { return GetR() * GetArcLength() / 2.0; }

double XArcEntity::GetArcuateArea() const
{
    return XGeometricTool::GetArcuateArea(cl_, GetR(), GetArcLength(), ah_);
}

double XArcEntity::GetCTAngle() const
{
    if (GetR() <= 0.0)
        return 0.0;
    // The angle between chord and tangent at the start, which is half the centre angle. For radius
    // 50 and chord 80 the angle between chord and radius is about 36.87, leaving 53.13.
    return 90.0 - XGeometricTool::GetAngle3D(GetBasePoint(), GetCenter(), GetEndPoint());
}

double XArcEntity::GetVTAngle() const { return GetR() <= 0.0 ? 0.0 : GetCTAngle() + 90.0; }

// The tool's own pairing of angles (heading about y, then elevation about z) places the end point
// correctly only for some rotation orders; the pairing that places it where it was asked under
// this entity's order (and its angle_x) is taken instead.
XArcEntity& XArcEntity::SetEndPoint(const QVector3D& end)
{
    const QVector3D start = GetBasePoint();
    // The start and the height stay, unless the new chord is too short for the height: pulling the
    // end in from 80 to 30 lowers a height of 20 to 15.
    SetChordLength(XGeometricTool::GetDistance3D(start, end));
    // Coinciding points give no direction to turn to, so the placement angles keep their values.
    if (cl_ <= 1e-12)
        return *this;
    TurnLocalXTowards(start, end, cl_);
    return *this;
}

bool XArcEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XArcService::GetService().Save(this, false, info);
}

// ---- drawing and snapping

bool XArcEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                                  QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    Q_UNUSED(textures);
    QColor color;
    float lineWidth = 1.0f;
    // No style means there is nothing to draw, which is not a failure.
    if (!GetDrawStyle(param, color, lineWidth))
        return true;
    const double r = GetR();
    XOpenglVerticesItem* item = nullptr;
    if (std::fabs(r) <= 1e-12) {
        // Without a radius there is no curve to sample; one point at the local origin, the arc's
        // start, stands for it.
        item = new XOpenglVerticesItem(qav::core::Points, color, this);
        item->AppendVertices(0, 0, 0);
    } else {
        // The sign of the radius tells the tool on which side to curve: negative for a bulge
        // towards local -y. Heights that equal 0 to 4 digits are treated like positive ones.
        const double rho = (ah_ > 0 || XGeometricTool::GetDoubleEqual(ah_, 0, 4)) ? -r : r;
        QVector<QVector2D> points;
        XGeometricTool::GetArcPointList(rho, QVector2D(0, 0), QVector2D(float(cl_), 0), XOpenglParam::ArcAccuracy,
                                        points, info);
        // Leaving before the item is created means that nothing has to be freed and `vertices` is
        // untouched.
        if (!info.GetIsFunResult())
            return false;
        item = new XOpenglVerticesItem(qav::core::LineStrip, color, this);
        item->AppendVertices(points, 0.0f);
    }
    item->SetLineWidth(lineWidth);
    QVector<XOpenglVerticesItem*> local{item};
    // The item still holds local coordinates, with the start at (0, 0) and the chord along x, so
    // it must go through the placement rather than straight into `vertices`.
    AppendPlacedItems(local, vertices);
    return true;
}

bool XArcEntity::GetSnapPoints(QVector<QVector3D>& points, XInfo& info) const
{
    // Three placed points fix the curve, its side included, so neither the sign of ah_ nor the
    // placement is needed here.
    XGeometricTool::GetArcPointList3D(GetBasePoint(), GetMiddle(), GetEndPoint(), XOpenglParam::ArcAccuracy, points,
                                      info);
    return info.GetIsFunResult();
}

bool XArcEntity::GetOpenglVerticesItemCatchList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& items,
                                                XInfo& info)
{
    QVector<QVector3D> points;
    if (!param || !GetSnapPoints(points, info))
        return false;
    auto* strip = new XOpenglVerticesItem(qav::core::LineStrip, param->borderColor, nullptr);
    strip->AppendVertices(points);
    items.append(strip);
    const int h = param->pointSize / 2;
    for (const QVector3D& p : {GetBasePoint(), GetMiddle(), GetEndPoint()})
        items.append(GetMarkerSquare(p, h, param->selectCursorColor));
    return true;
}

bool XArcEntity::GetCatchData(XOpenglParam* param, XCatchData* data)
{
    // The base class is asked first and its hit wins; the arc's own points and curve are tried
    // only after it finds nothing.
    if (XOpenglBaseEntity::GetCatchData(param, data))
        return true;
    if (!param || !data)
        return false;
    if (data->catchType == 2) {
        // Tried in this order, so where two of them fall into the pick box together the end goes
        // before the middle and the middle before the centre.
        const QPair<QVector3D, qav::core::XLanguageContentType> candidates[] = {
            {GetEndPoint(), 233}, {GetMiddle(), 731}, {GetCenter(), 733}};
        for (const auto& candidate : candidates) {
            if (param->IsInPickBox(param->Project(candidate.first, true))) {
                data->point = candidate.first;
                data->title = candidate.second;
                return true;
            }
        }
        return false;
    }
    if (data->catchType == 8) {
        QVector<QVector3D> points;
        XInfo scratch;
        if (!GetSnapPoints(points, scratch))
            return false;
        // The curve is tested piece by piece between neighbouring samples; fewer than two samples
        // give no hit.
        for (int i = 0; i + 1 < points.size(); ++i) {
            if (param->IsSegmentInPickBox(param->Project(points[i], false), param->Project(points[i + 1], false))) {
                // The hit reports the whole arc by start, end and signed height, not the piece
                // under the cursor.
                data->point = GetBasePoint();
                data->point2 = GetEndPoint();
                data->value = ah_;
                return true;
            }
        }
    }
    return false;
}

void XArcEntity::GetOpenglVerticesOperationPointList(XOpenglParam* param, QVector<XOperationPoint>& points)
{
    XOpenglBaseEntity::GetOpenglVerticesOperationPointList(param, points);
    // The indexes 1 to 3 are the cases of OperationPointEdit, where 0 is the start; both places
    // must change together.
    points.append(XOperationPoint(1, {233}, GetEndPoint()));
    points.append(XOperationPoint(2, {99}, GetCenter()));
    points.append(XOperationPoint(3, {415}, GetMiddle()));
}

void XArcEntity::OperationPointEdit(XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                                    const QVector3D& to)
{
    Q_UNUSED(param);
    if (indexes.isEmpty())
        return;
    // Several handles picked at once move the arc as a whole, without changing its shape.
    if (indexes.size() >= 2) {
        MoveBy(to - from);
        return;
    }
    switch (indexes.first()) {
    case 0: {
        // The end has to be read before the move, because it follows the start. Dragging the start
        // of a chord from (0, 0) to (80, 0) by 10 along x carries the end to 90; SetEndPoint
        // brings it back to 80 with a chord of 70.
        const QVector3D end = GetEndPoint();
        MoveBy(to - from);
        SetEndPoint(end);
        break;
    }
    case 1: SetEndPoint(to); break;
    case 2: MoveBy(to - from); break;
    case 3: {
        // Only the distance from the chord's middle counts, so dragging across the chord does not
        // flip the bulge. With cl 80, a distance of 25 gives height 25, and 60 is clamped to 40.
        const double d = XGeometricTool::GetDistance3D(to, GetChordMiddle());
        SetArchHeight(ah_ < 0 ? -d : d);
        break;
    }
    default: break;
    }
}

bool XArcEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(info);
    XGeometricTool::GetMinAndMaxPoint(QVector<QVector3D>{GetBasePoint(), GetMiddle(), GetEndPoint()}, min, max, true);
    return true;
}

QList<QString> XArcEntity::GetPropertyNameByPoint(const QVector3D& point)
{
    // The first match wins: when the chord is 0, start and end coincide and the start's names are
    // returned. A point that matches none gives an empty list.
    if (XGeometricTool::GetCompareByPoint(point, GetBasePoint(), 6))
        return {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    if (XGeometricTool::GetCompareByPoint(point, GetEndPoint(), 6))
        return {QStringLiteral("ex"), QStringLiteral("ey"), QStringLiteral("ez")};
    if (XGeometricTool::GetCompareByPoint(point, GetCenter(), 6))
        return {QStringLiteral("ox"), QStringLiteral("oy"), QStringLiteral("oz")};
    return {};
}

void XArcEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglBaseEntity::GetEntityProperty(rows);
    const double f = FLOAT_LIMIT;
    // The returned reference points into `rows` and may dangle after the next append, so it is
    // used at once, as the image rows below do.
    const auto row = [&](int caption, const char* name, double value, bool readOnly) -> XEntityProperty& {
        rows.append(XEntityProperty({caption}, QString::fromLatin1(name), value, {}, readOnly, -f, f, QString()));
        return rows.last();
    };
    const QVector3D centre = GetCenter(), end = GetEndPoint(), middle = GetMiddle();
    row(100, "r", GetR(), false);
    row(538, "diameter", GetDiameter(), false);
    row(562, "ah", ah_, false);
    row(563, "cl", cl_, false);
    row(722, "a", GetCenterAngle(), false);
    row(229, "ox", centre.x(), false);
    row(230, "oy", centre.y(), false);
    row(706, "oz", centre.z(), false);
    // Rows from here on are read-only, in step with the properties, which have no setter for them.
    row(571, "ex", end.x(), true);
    row(572, "ey", end.y(), true);
    row(713, "ez", end.z(), true);
    row(719, "cx", middle.x(), true);
    row(720, "cy", middle.y(), true);
    row(721, "cz", middle.z(), true);
    row(564, "al", GetArcLength(), true);
    row(10139, "cta", GetCTAngle(), true).info.SetImagePath(QStringLiteral(":/propertyImage/PropertyImageCta.png"));
    row(10140, "vta", GetVTAngle(), true).info.SetImagePath(QStringLiteral(":/propertyImage/PropertyImageVta.png"));
    row(353, "area", GetArea(), true).info.Append(qav::core::XLanguageContentType(10099));
}

} // namespace qav::entity::doorwindow
