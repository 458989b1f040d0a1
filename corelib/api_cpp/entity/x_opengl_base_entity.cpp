// Base of every entity of a window type that the OpenGL views draw: placement, copies, visibility.
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"

namespace qav::core {

XOpenglBaseEntity::XOpenglBaseEntity(const QString& windowTypeId) : XOpenglBaseEntity(windowTypeId, QString()) {}

XOpenglBaseEntity::XOpenglBaseEntity(const QString& windowTypeId, const QString& name) : XBaseEntity(name)
{
    SetWindowTypeId(windowTypeId);
}

XOpenglBaseEntity::XOpenglBaseEntity(const XOpenglBaseEntity& other) = default;

XOpenglBaseEntity::~XOpenglBaseEntity() = default;

XOpenglBaseEntity* XOpenglBaseEntity::Clone() { return new XOpenglBaseEntity(*this); }

XOpenglBaseEntity& XOpenglBaseEntity::SetWindowTypeId(const QString& value)
{
    SetColumnValue(windowTypeId_, "window_type_id", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetX(double value)
{
    SetColumnValue(x_, "x", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetY(double value)
{
    SetColumnValue(y_, "y", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetZ(double value)
{
    SetColumnValue(z_, "z", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetAngleOrder(int value)
{
    SetColumnValue(angleOrder_, "angle_order", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetAngleX(double value)
{
    SetColumnValue(angleX_, "angle_x", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetAngleY(double value)
{
    SetColumnValue(angleY_, "angle_y", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetAngleZ(double value)
{
    SetColumnValue(angleZ_, "angle_z", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetAmound(int value)
{
    SetColumnValue(amound_, "amound", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetIsShow(bool value)
{
    SetColumnValue(isOpenglShow_, "is_opengl_show", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetOffset(double value)
{
    SetColumnValue(offset_, "offset", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetOffsetAngleOrder(int value)
{
    SetColumnValue(offsetAngleOrder_, "offset_angle_order", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetOffsetAngleX(double value)
{
    SetColumnValue(offsetAngleX_, "offset_angle_x", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetOffsetAngleY(double value)
{
    SetColumnValue(offsetAngleY_, "offset_angle_y", value);
    return *this;
}

XOpenglBaseEntity& XOpenglBaseEntity::SetOffsetAngleZ(double value)
{
    SetColumnValue(offsetAngleZ_, "offset_angle_z", value);
    return *this;
}

QVector3D XOpenglBaseEntity::GetBasePoint() const { return QVector3D(float(x_), float(y_), float(z_)); }

void XOpenglBaseEntity::SetBasePoint(const QVector3D& point)
{
    SetX(point.x());
    SetY(point.y());
    SetZ(point.z());
}

QVector3D XOpenglBaseEntity::GetBaseAngle() const { return QVector3D(float(angleX_), float(angleY_), float(angleZ_)); }

void XOpenglBaseEntity::SetBaseAngle(const QVector3D& angles)
{
    SetAngleX(angles.x());
    SetAngleY(angles.y());
    SetAngleZ(angles.z());
}

void XOpenglBaseEntity::GetMatrix(QMatrix4x4& matrix) const
{
    matrix.setToIdentity();
    matrix.translate(float(x_), float(y_), float(z_));
    XGeometricTool::SetRotationOrder(matrix, GetAngleOrderByEnum(), angleX_, angleY_, angleZ_);
}

void XOpenglBaseEntity::GetCoordTransform(QVector3D& point) const
{
    QMatrix4x4 matrix;
    GetMatrix(matrix);
    point = matrix.map(point);
}

} // namespace qav::core
