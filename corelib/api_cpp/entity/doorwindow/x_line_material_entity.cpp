// A line material (profile bar) placed in a window type.
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <cmath>
#include <limits>

namespace qav::entity::doorwindow {

using qav::core::XEntityProperty;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOperationPoint;

// Models a straight bar by its base point, length and end cuts, and derives from them the extra
// length that end-face compensation adds. Column setters store the values, and a change signal
// marks the bar for rebuilding. Dragging a handle or writing a midpoint coordinate is translated
// into a new base point or shown length. The end type selects both the compensation formula and
// the angle rows that the property sheet shows.
XLineMaterialEntity::XLineMaterialEntity() : XLineMaterialEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XLineMaterialEntity::XLineMaterialEntity(const QString& windowTypeId, const QString& materialTypeId,
                                         const QString& name)
    : XOpenglMaterialBaseEntity(windowTypeId, materialTypeId, name)
{
    InitRunTime();
}

// The section objects are not copied: the destructor deletes those it holds, so sharing the
// pointers would delete them twice.
XLineMaterialEntity::XLineMaterialEntity(const XLineMaterialEntity& other)
    : XOpenglMaterialBaseEntity(other), length_(other.length_), baseAngle_(other.baseAngle_),
      baseRightAngle_(other.baseRightAngle_), endpointAngle_(other.endpointAngle_),
      endpointRightAngle_(other.endpointRightAngle_), endpointType_(other.endpointType_), finished_(other.finished_)
{
    InitRunTime();
}

XLineMaterialEntity::~XLineMaterialEntity() { qDeleteAll(sections_); }

// Both constructors have to call this, because Qt does not carry signal connections over to a
// copied object.
void XLineMaterialEntity::InitRunTime()
{
    SetEntityName(121);
    // A direct connection runs the slot inside the emit, so the rebuild mark is already set when
    // the code that made the change continues.
    connect(this, &XBaseEntity::SendChanged, this, &XLineMaterialEntity::OnChanged, Qt::DirectConnection);
}

XLineMaterialEntity* XLineMaterialEntity::Clone() { return new XLineMaterialEntity(*this); }

XLineMaterialEntity& XLineMaterialEntity::SetLength(double fLength)
{
    // The sign is dropped, so -1200 is stored as 1200.
    SetColumnValue(length_, "length", std::abs(fLength));
    return *this;
}

XLineMaterialEntity& XLineMaterialEntity::SetBaseAngle(double fBaseAngle)
{
    SetColumnValue(baseAngle_, "base_angle", fBaseAngle);
    return *this;
}

XLineMaterialEntity& XLineMaterialEntity::SetBaseRightAngle(double fAngle)
{
    SetColumnValue(baseRightAngle_, "base_right_angle", fAngle);
    return *this;
}

XLineMaterialEntity& XLineMaterialEntity::SetEndpointAngle(double fEndpointAngle)
{
    SetColumnValue(endpointAngle_, "endpoint_angle", fEndpointAngle);
    return *this;
}

XLineMaterialEntity& XLineMaterialEntity::SetEndpointRightAngle(double fAngle)
{
    SetColumnValue(endpointRightAngle_, "endpoint_right_angle", fAngle);
    return *this;
}

XLineMaterialEntity& XLineMaterialEntity::SetEndpointType(int iEndpointType)
{
    SetColumnValue(endpointType_, "endpoint_type", iEndpointType);
    return *this;
}

XLineMaterialEntity& XLineMaterialEntity::SetFinished(double fFinished)
{
    SetColumnValue(finished_, "finished", std::abs(fFinished));
    return *this;
}

XLineMaterialEntity& XLineMaterialEntity::SetEndFaceCompensate(double value)
{
    // Assigned directly and not through SetColumnValue, unlike the stored columns above.
    efc_ = value;
    return *this;
}

// Moves the base point so that the midpoint's coordinate on one axis becomes `value`.
void XLineMaterialEntity::MoveMidpointAxis(int axis, double value)
{
    const QVector3D mid = GetPointByJCB();
    QVector3D shift;
    shift[axis] = float(value - double(mid[axis]));
    SetBasePoint(GetBasePoint() + shift);
}

XLineMaterialEntity& XLineMaterialEntity::SetMx(double fvalue)
{
    MoveMidpointAxis(0, fvalue);
    return *this;
}

XLineMaterialEntity& XLineMaterialEntity::SetMy(double fvalue)
{
    MoveMidpointAxis(1, fvalue);
    return *this;
}

XLineMaterialEntity& XLineMaterialEntity::SetMz(double fvalue)
{
    MoveMidpointAxis(2, fvalue);
    return *this;
}

// Adds up the compensation for both ends. False is returned only for end type 3 with a cut
// parallel to the bar; length is then 0 and info holds the warning.
bool XLineMaterialEntity::GetEndFaceCompensateLength(double& length, XInfo& info) const
{
    length = 0.0;
    const double c = efc_;
    // Without compensation the answer is 0 for every end type, so the angles are not checked and
    // even a parallel cut gives no warning.
    if (XGeometricTool::GetDoubleEqual(c, 0.0, 2)) {
        info.SetIsFunResult(true);
        return true;
    }
    // A 45 degree cut stretches the compensation to c / sin 45: for c = 1 that is about 1.414 per
    // end, so types 0 and 2 return about 2.828.
    const double diagonal = c / std::sin(XGeometricTool::AngleToRadian(45.0));
    switch (endpointType_) {
    case 0:
    case 2:
        length = 2.0 * diagonal;
        break;
    case 1:
        // This type takes the compensation once per end without an angle factor: c = 1 gives 2.
        length = 2.0 * c;
        break;
    case 3: {
        // A cut parallel to the bar has no end face to compensate: c / sin 0 would be infinite.
        for (double angle : {baseAngle_, endpointAngle_}) {
            // Reducing by 180 catches multiples as well, and the second test catches angles just
            // below one: 360 leaves 0, and 179.995 leaves a gap of 0.005. Both count as parallel,
            // as does anything within 0.01 degrees.
            const double rest = std::fmod(std::abs(angle), 180.0);
            if (rest < 0.01 || 180.0 - rest < 0.01) {
                info.SetIsFunResult(false);
                info.SetWarning();
                info.Append(GetName() + QStringLiteral(":切割角度%1与线材平行，无法计算端面补偿").arg(angle));
                return false;
            }
        }
        // Each end uses its own angle. With c = 2, a 90 degree cut adds 2 and a 30 degree cut adds
        // 4, together 6.
        length = c / std::sin(XGeometricTool::AngleToRadian(endpointAngle_)) +
                 c / std::sin(XGeometricTool::AngleToRadian(baseAngle_));
        break;
    }
    default:
        // An unknown end type is only logged; the call still succeeds with length 0.
        X_LOG_INFO << QStringLiteral("未配置的参数类型");
        break;
    }
    info.SetIsFunResult(true);
    return true;
}

// For callers that cannot handle an error: a failure is written to the log and comes back as 0,
// the same number as no compensation.
double XLineMaterialEntity::GetEndFaceCompensateLength() const
{
    double length = 0.0;
    XInfo info;
    if (!GetEndFaceCompensateLength(length, info))
        X_LOG_WARNING << info.GetInfo();
    return length;
}

void XLineMaterialEntity::GetProperty(const QString& name, XInfo& info)
{
    // "efcl" is computed on request and not read from a column. The value is added only on
    // success; otherwise info carries just the warning. Any other name goes to the base.
    if (name == QLatin1String("efcl")) {
        double length = 0.0;
        if (GetEndFaceCompensateLength(length, info))
            info.AppendParam(QStringLiteral("value"), length);
        return;
    }
    XOpenglMaterialBaseEntity::GetProperty(name, info);
}

void XLineMaterialEntity::OnChanged(qav::core::XBaseEntity* pEntity, const QString& propertyName,
                                    const QVariant& oldValue, const QVariant& newValue)
{
    Q_UNUSED(pEntity);
    Q_UNUSED(propertyName);
    Q_UNUSED(oldValue);
    Q_UNUSED(newValue);
    // Any reported property triggers a rebuild; the arguments are deliberately not examined.
    isRebuild_ = true;
}

bool XLineMaterialEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XLineMaterialService::GetService().Save(this, false, info);
}

void XLineMaterialEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglMaterialBaseEntity::GetEntityProperty(rows);
    // This pass runs before any row is appended here, so it touches only the base's rows.
    for (XEntityProperty& row : rows) {
        if (row.propertyName == QLatin1String("show_width") || row.propertyName == QLatin1String("show_thickness"))
            row.info.Append(QStringLiteral(",设置截面后忽略"));
    }
    const double f = FLOAT_LIMIT;
    const auto row = [&](const QVector<QVariant>& title, const char* name, const QVariant& value, const char* help) {
        rows.append(XEntityProperty(title, QString::fromLatin1(name), value, {9, QString::fromLatin1(help)}, false,
                                    float(-f), float(f), QString()));
    };
    // These rows show the midpoint; the setters of the same names turn an entered coordinate into
    // a move of the whole bar.
    row({719}, "mx", GetMx(), "mx,移动线材");
    row({720}, "my", GetMy(), "my,移动线材");
    row({721}, "mz", GetMz(), "mz,移动线材");
    const QVector3D limit = QVector3D(1, 1, 1) * float(f);
    rows.append(XEntityProperty({QStringLiteral("终点坐标")}, QStringLiteral("ep"), QVariant::fromValue(GetPointByJRB()),
                                {9, QStringLiteral("ep,分量ex,ey,ez")}, true, QVariant::fromValue(-limit), QVariant::fromValue(limit),
                                QString()));
    XEntityProperty type({328}, QStringLiteral("endpoint_type"), endpointType_, {9, QStringLiteral("endpoint_type")},
                         false, 0, 0, QString());
    // The four end types 0 to 3 are paired with the labels 330 to 333.
    for (int i = 0; i < 4; ++i)
        type.enumParams.Insert(i, 330 + i);
    type.isEnum = true;
    rows.append(type);
    row({74}, "length", length_, "length");
    row({336}, "finished", finished_, "finished");
    // The angle rows depend on the current end type: type 3 has one angle per end, type 2 a pair
    // per end, and types 0 and 1 show none.
    if (endpointType_ == 3) {
        row({322}, "base_angle", baseAngle_, "base_angle");
        row({323}, "endpoint_angle", endpointAngle_, "endpoint_angle");
    } else if (endpointType_ == 2) {
        row({322, 1259}, "base_angle", baseAngle_, "base_angle");
        row({323, 1259}, "endpoint_angle", endpointAngle_, "endpoint_angle");
        row({322, 1260}, "base_right_angle", baseRightAngle_, "base_right_angle");
        row({323, 1260}, "endpoint_right_angle", endpointRightAngle_, "endpoint_right_angle");
    }
}

void XLineMaterialEntity::GetOpenglVerticesOperationPointList(qav::core::XOpenglParam* param,
                                                              QVector<XOperationPoint>& points)
{
    XOpenglMaterialBaseEntity::GetOpenglVerticesOperationPointList(param, points);
    // The indexes given here, 1 for the end point and 4 for the midpoint, are the ones
    // OperationPointEdit tests, so both places must change together.
    points.append(XOperationPoint(1, {233}, GetPointByJRB()));
    points.append(XOperationPoint(4, {731}, GetPointByJCB()));
}

void XLineMaterialEntity::OperationPointEdit(qav::core::XOpenglParam* param, const QList<int>& indexes,
                                             const QVector3D& from, const QVector3D& to)
{
    Q_UNUSED(param);
    if (indexes.isEmpty())
        return;
    // Index 0 or 2 moves the bar whatever else is selected, but the midpoint does so only when it
    // is the sole selection.
    const bool move = indexes.contains(0) || indexes.contains(2) || indexes == QList<int>{4};
    if (move) {
        // Adding the drag distance instead of jumping to the target keeps the grabbed point under
        // the drag, whichever handle was used.
        SetBasePoint(GetBasePoint() + (to - from));
        return;
    }
    // Dragging the end point alone changes the length, not the direction: with the base at the
    // origin and a target of (300,400,0), the shown length becomes 500. Remaining combinations,
    // such as 1 with 4, change nothing.
    if (indexes == QList<int>{1})
        SetShowLength(XGeometricTool::GetDistance3D(GetBasePoint(), to));
}

} // namespace qav::entity::doorwindow
