// One vertex of a window outline or of a region cut out of it.
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/service/doorwindow/x_polyline_point_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XGeometricTool;
using qav::core::XInfo;

namespace {
constexpr double kArcZero = 1e-12;
} // namespace

XPolylinePointEntity::XPolylinePointEntity() : XOpenglBaseEntity(qav::core::NULL_STRING)
{
    SetEntityName(95);
    SetPolylineId(qav::core::NULL_STRING);
    SetBasePoint(QVector3D(0, 0, 0));
    SetSort(0);
}

XPolylinePointEntity::XPolylinePointEntity(const QString& windowTypeId, const QString& polylineId,
                                           const QVector3D& point, int sort)
    : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(95);
    SetPolylineId(polylineId);
    SetBasePoint(point);
    SetSort(sort);
}

XPolylinePointEntity::XPolylinePointEntity(const QString& windowTypeId, const QString& polylineId, int sort)
    : XPolylinePointEntity(windowTypeId, polylineId, QVector3D(0, 0, 0), sort)
{
}

XPolylinePointEntity::XPolylinePointEntity(const QVector2D& point)
    : XPolylinePointEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QVector3D(point, 0), 0)
{
}

XPolylinePointEntity::XPolylinePointEntity(double x, double y) : XPolylinePointEntity(QVector2D(float(x), float(y))) {}

XPolylinePointEntity::XPolylinePointEntity(const XPolylinePointEntity& other)
    : XOpenglBaseEntity(other), polylineId_(other.polylineId_), sort_(other.sort_), type_(other.type_),
      ah_(other.ah_), polyline_(other.polyline_), sourcePoint_(other.sourcePoint_), param_(other.param_),
      frameOrPost_(other.frameOrPost_), frameOrPostIndex_(other.frameOrPostIndex_),
      postLeftOrRight_(other.postLeftOrRight_), smallFrame_(other.smallFrame_)
{
    SetEntityName(95);
}

XPolylinePointEntity::~XPolylinePointEntity() = default;

XPolylinePointEntity* XPolylinePointEntity::Clone() { return new XPolylinePointEntity(*this); }

bool XPolylinePointEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XPolylinePointService::GetService().Save(this, false, info);
}

QString XPolylinePointEntity::ToString()
{
    using qav::core::XFormatTool;
    return QStringLiteral("[p") + QString::number(sort_) + QStringLiteral(":x=") + XFormatTool::FormatDouble(GetX(), 2)
        + QStringLiteral(",y=") + XFormatTool::FormatDouble(GetY(), 2) + QStringLiteral(",ah=")
        + XFormatTool::FormatDouble(ah_, 2) + QLatin1Char(']');
}

XPolylinePointEntity& XPolylinePointEntity::SetPolylineId(const QString& value)
{
    SetColumnValue(polylineId_, "polyline_id", value);
    return *this;
}

XPolylinePointEntity& XPolylinePointEntity::SetSort(int value)
{
    SetColumnValue(sort_, "sort", value);
    return *this;
}

XPolylinePointEntity& XPolylinePointEntity::SetType(int value)
{
    SetColumnValue(type_, "type", value);
    return *this;
}

XPolylinePointEntity& XPolylinePointEntity::SetArchHeight(double value)
{
    SetColumnValue(ah_, "ah", value);
    return *this;
}

// ---- arc geometry

bool XPolylinePointEntity::GetIsArc() const { return std::fabs(ah_) > kArcZero; }

double XPolylinePointEntity::GetToNextLength(const XPolylinePointEntity* next) const
{
    return next ? XGeometricTool::GetDistance(GetBasePoint2D(), next->GetBasePoint2D()) : 0.0;
}

double XPolylinePointEntity::GetR(const XPolylinePointEntity* next) const
{
    if (!GetIsArc() || !next)
        return 0.0;
    const double c = GetToNextLength(next);
    const double h = std::min(std::fabs(ah_), c / 2.0);
    XInfo local;
    const double r = XGeometricTool::GetRadius(c, h, local);
    return local.GetIsFunResult() ? r : 0.0;
}

QVector2D XPolylinePointEntity::GetCenter(const XPolylinePointEntity* next, bool side, double& r) const
{
    if (!GetIsArc() || !next)
        return QVector2D(0, 0);
    r = GetR(next);
    const bool left = side ? ah_ >= 0 : ah_ < 0;
    XInfo local;
    const QVector2D c = XGeometricTool::GetCircleCenter(GetBasePoint2D(), next->GetBasePoint2D(), r, left, local);
    return local.GetIsFunResult() ? c : QVector2D(0, 0);
}

QVector2D XPolylinePointEntity::GetCenter(const XPolylinePointEntity* next) const
{
    double r = 0.0;
    return GetCenter(next, true, r);
}

double XPolylinePointEntity::GetCTAngle(const XPolylinePointEntity* next) const
{
    if (!GetIsArc() || !next)
        return 0.0;
    const QVector2D c = GetCenter(next);
    const double theta = XGeometricTool::GetAngle3D(QVector3D(GetBasePoint2D(), 0), QVector3D(next->GetBasePoint2D(), 0),
                                                   QVector3D(c, 0));
    return 90.0 - theta;
}

} // namespace qav::entity::doorwindow
