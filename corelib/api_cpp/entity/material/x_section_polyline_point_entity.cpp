// One vertex of a profile section outline.
#include "api_cpp/entity/material/x_section_polyline_point_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QtMath>

namespace qav::entity::material {

using qav::core::XGeometricTool;

// Models one outline vertex together with the edge that leaves it. The vertex stores no link to
// its neighbour, so each edge calculation takes the next vertex as an argument and yields zero
// when given null. Length comes from the two positions, arch height from length and bulge, radius
// from both, and centre from radius and the sign of the height. The constructors that take values
// all end in the four-argument one, which uses the setters.
XSectionPolylinePointEntity::XSectionPolylinePointEntity()
    : XSectionPolylinePointEntity(qav::core::NULL_STRING, 0, 0, 0)
{
}

XSectionPolylinePointEntity::XSectionPolylinePointEntity(const QString& polylineId)
    : XSectionPolylinePointEntity(polylineId, 0, 0, 0)
{
}

XSectionPolylinePointEntity::XSectionPolylinePointEntity(const QString& polylineId, double x, double y, double bulge)
    : XOpenglBaseEntity(qav::core::NULL_STRING, QString())
{
    // Going through the setters means a constructed bulge is clamped like any later one; the sort
    // stays 0 until SetSort.
    SetPolylineId(polylineId);
    SetX(x);
    SetY(y);
    SetBulge(bulge);
}

XSectionPolylinePointEntity::XSectionPolylinePointEntity(const QVector2D& position, double bulge)
    : XSectionPolylinePointEntity(qav::core::NULL_STRING, position.x(), position.y(), bulge)
{
}

XSectionPolylinePointEntity::XSectionPolylinePointEntity(const XSectionPolylinePointEntity& other)
    : XOpenglBaseEntity(other), polylineId_(other.polylineId_), bulge_(other.bulge_), sort_(other.sort_)
{
}

XSectionPolylinePointEntity& XSectionPolylinePointEntity::SetPolylineId(const QString& value)
{
    SetColumnValue(polylineId_, "polyline_id", value);
    return *this;
}

XSectionPolylinePointEntity& XSectionPolylinePointEntity::SetBulge(double value)
{
    // At 1 the arch height is half the chord, a semicircle; an input of 1.7 is stored as 1.
    SetColumnValue(bulge_, "bulge", qBound(-1.0, value, 1.0));
    return *this;
}

XSectionPolylinePointEntity& XSectionPolylinePointEntity::SetSort(int value)
{
    SetColumnValue(sort_, "sort", value);
    return *this;
}

bool XSectionPolylinePointEntity::GetIsArc() const { return !XGeometricTool::GetDoubleEqual(bulge_, 0.0, 2); }

double XSectionPolylinePointEntity::GetArchHeight(const XSectionPolylinePointEntity* next) const
{
    // The sign follows the bulge: a chord of 10 with bulge -0.5 gives -2.5.
    return next ? GetToNextLength(next) * 0.5 * bulge_ : 0.0;
}

double XSectionPolylinePointEntity::GetR(const XSectionPolylinePointEntity* next) const
{
    if (!next || !GetIsArc())
        return 0.0;
    const double chord = GetToNextLength(next);
    // The radius needs the height without its sign, held to half the chord.
    const double sagitta = qMin(qAbs(GetArchHeight(next)), chord / 2);
    qav::core::XInfo info;
    const double r = XGeometricTool::GetRadius(chord, sagitta, info);
    return info.GetIsFunResult() ? r : 0.0;
}

QVector2D XSectionPolylinePointEntity::GetCenter(const XSectionPolylinePointEntity* next) const
{
    if (!next || !GetIsArc())
        return QVector2D();
    qav::core::XInfo info;
    // The sign of the arch height picks the side of the chord for the centre.
    const QVector2D c = XGeometricTool::GetCircleCenter(GetBasePoint2D(), next->GetBasePoint2D(), GetR(next),
                                                        GetArchHeight(next) >= 0, info);
    return info.GetIsFunResult() ? c : QVector2D();
}

double XSectionPolylinePointEntity::GetToNextLength(const XSectionPolylinePointEntity* next) const
{
    if (!next)
        return 0.0;
    return std::hypot(next->GetX() - GetX(), next->GetY() - GetY());
}

} // namespace qav::entity::material
