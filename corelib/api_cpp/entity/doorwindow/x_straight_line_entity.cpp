// A straight line segment of a window type's drawing.
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XGeometricTool;
using qav::core::XRotationOrder;

namespace {

// Whether the order turns about the y axis before the z axis (the x angle of a line is always 0).
bool TurnsYBeforeZ(XRotationOrder order)
{
    return order == qav::core::XYZ || order == qav::core::YXZ || order == qav::core::YZX;
}

double FullTurnDegrees(double radians)
{
    const double degrees = XGeometricTool::RadianToAngle(radians);
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

// Angles that turn the local x axis towards `direction` when the y rotation acts first.
QVector3D AnglesYThenZ(const QVector3D& direction)
{
    const double dx = direction.x(), dy = direction.y(), dz = direction.z();
    return QVector3D(0.0f, float(FullTurnDegrees(std::atan2(-dz, std::hypot(dx, dy)))),
                     float(FullTurnDegrees(std::atan2(dy, dx))));
}

} // namespace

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

XStraightLineEntity::XStraightLineEntity(const XStraightLineEntity& other) = default;

XStraightLineEntity::~XStraightLineEntity() = default;

XStraightLineEntity* XStraightLineEntity::Clone() { return new XStraightLineEntity(*this); }

XStraightLineEntity& XStraightLineEntity::SetLength(double value)
{
    SetColumnValue(length_, "length", value);
    return *this;
}

QVector3D XStraightLineEntity::GetEndPoint() const
{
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
    SetLength(XGeometricTool::GetDistance3D(start, end));
    QVector3D angles = XGeometricTool::GetRotateAngle(start, end);
    if (angles.y() != 0.0f && angles.z() != 0.0f && TurnsYBeforeZ(GetAngleOrderByEnum()))
        angles = AnglesYThenZ(end - start);
    SetAngleX(angles.x());
    SetAngleY(angles.y());
    SetAngleZ(angles.z());
}

} // namespace qav::entity::doorwindow
