// The swept solid of a profile bar: section outlines cut at both ends and bent around curves.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/entity/material/x_section_polyline_point_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include <algorithm>
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::entity::material::XSectionPolylineEntity;

namespace {
// The rotation by `degrees` about the line through `point` with direction `axis`.
QMatrix4x4 TurnAbout(const QVector3D& point, const QVector3D& axis, float degrees)
{
    QMatrix4x4 m;
    m.translate(point);
    m.rotate(degrees, axis);
    m.translate(-point);
    return m;
}

// One end of the bar: every point moves along the bar onto its cut line (left or right of the
// axis); a V end gains an apex point where the outline crosses the axis. False, with the angle in
// `info`, when a cut line runs parallel to the bar.
struct XEndCut
{
    QVector2D apex;       // where the cut lines meet the axis
    QVector2D left, right; // second points of the left and right cut lines
    float x;              // the end's x before cutting
    float ahead;          // +100 along the bar for the line through each point
    bool single;
    double leftAngle, rightAngle;
};

bool CutEnd(QVector<QVector3D>& points, const XEndCut& cut, const QString& name, XInfo& info)
{
    QVector<QVector3D> out;
    QVector<int> sides;
    QVector<QVector2D> moved;
    const auto apexZ = [&](const QVector2D& a, const QVector2D& prev, float z, float zPrev) {
        if (std::abs(z - zPrev) < 0.01f)
            return z;
        const double whole = XGeometricTool::GetDistance(a, prev);
        if (whole < 1e-12)
            return z;
        return float(zPrev + (whole - XGeometricTool::GetDistance(a, cut.apex)) / whole * (z - zPrev));
    };
    for (const QVector3D& p : points) {
        const QVector2D a(cut.x, p.y()), b(cut.x + cut.ahead, p.y());
        const double s = double(b.y() - cut.apex.y()) * double(a.x() - cut.apex.x()) -
                         double(a.y() - cut.apex.y()) * double(b.x() - cut.apex.x());
        int side = 0;
        QVector2D q = a;
        if (!XGeometricTool::GetDoubleEqual(s, 0.0, 2)) {
            side = s < 0 ? -1 : 1;
            const bool onLeft = side < 0 || cut.single;
            bool onFirst = false, onSecond = false;
            if (!XGeometricTool::IsLineIntersect2D(a, b, cut.apex, onLeft ? cut.left : cut.right, q, onFirst,
                                                   onSecond, 4)) {
                info.SetIsFunResult(false);
                info.Append(name + QStringLiteral(":切割角度%1与线材平行，无法生成线材")
                                       .arg(onLeft ? cut.leftAngle : cut.rightAngle));
                return false;
            }
        }
        if (!cut.single && !sides.isEmpty() && side != 0 && side != sides.last()) {
            out.append(QVector3D(cut.apex, apexZ(q, moved.last(), p.z(), out.last().z())));
            sides.append(0);
            moved.append(cut.apex);
        }
        out.append(QVector3D(q, p.z()));
        sides.append(side);
        moved.append(q);
    }
    if (!cut.single && !out.isEmpty() && sides.last() != 0 && sides.last() != sides.first())
        out.append(QVector3D(cut.apex, apexZ(moved.last(), moved.first(), out.last().z(), out.first().z())));
    points = out;
    return true;
}

// The start-side point of a curve's cut planes in the bar frame; false when the curve does not bend.
bool CutSidePoint(const XCurveEntity& curve, const QMatrix4x4& local, const QVector3D& o, const QVector3D& e,
                  const QVector3D& axisBegin, const QVector3D& axisEnd, QVector3D& point, XInfo& info)
{
    switch (curve.GetStartPositionType()) {
    case 0:
        point = local.map(curve.GetMsvPoint());
        return true;
    case 1:
        point = local.map(curve.GetBsvPoint());
        return true;
    case 2:
        point = local.map(curve.GetEsvPoint());
        return true;
    case 3:
        return false;
    case 4: {
        XInfo foot;
        XGeometricTool::GetFootDropByTwoLine3D(o, e, axisBegin, axisEnd, foot);
        if (!foot.GetIsFunResult()) {
            info.Append(XInfo::LINE_BREAK);
            info.Append(foot);
            return false;
        }
        const QVector3D p1 = foot.GetParam(QStringLiteral("p1")).value<QVector3D>();
        const QVector3D p2 = foot.GetParam(QStringLiteral("p2")).value<QVector3D>();
        if (!XGeometricTool::IsPointInLine3D(o, e, p1, 2) || !XGeometricTool::IsPointInLine3D(axisBegin, axisEnd, p2, 2) ||
            (p2 - p1).length() < 1e-12f) {
            info.Append(XInfo::LINE_BREAK);
            info.Append(QStringLiteral("弯曲实体和线材的垂足不在范围内"));
            return false;
        }
        point = o + 200000.0f * (p2 - p1).normalized();
        return true;
    }
    default:
        X_LOG_INFO << QStringLiteral("未处理弯曲实体类型");
        return false;
    }
}

// A bend turns a bar in steps, each about a point of its neutral axis: the axis becomes a polygon
// inscribed in its arc, shorter than the arc for the same length of bar, so that the bar's ends run
// on past the ends of its arc, together by the bar's length times a twenty-fourth of the square of
// the step in radians (4 mm on a half circle of radius 3000 in 30 steps). A bend takes a step a
// degree, at most ArcAccuracy steps, and more where those would carry the ends more than
// BEND_SHORTFALL beyond their arc; never more than a whole turn's degrees.
constexpr double BEND_SHORTFALL = 0.2;
constexpr int MAX_BEND_STEPS = 360;

// How far the line through a and b runs from the line through o and e (0 where they meet).
double LineDistance(const QVector3D& o, const QVector3D& e, const QVector3D& a, const QVector3D& b)
{
    const QVector3D u = (e - o).normalized(), v = (b - a).normalized();
    const QVector3D normal = QVector3D::crossProduct(u, v);
    if (normal.length() < 1e-6f)
        return double(QVector3D::crossProduct(a - o, u).length());
    return std::fabs(double(QVector3D::dotProduct(a - o, normal.normalized())));
}

// The steps of a bend by `angle` degrees whose neutral axis runs `radius` from the bending axis:
// an even number, 0 below 2 degrees.
int BendSteps(double angle, double radius)
{
    const double degrees = std::min(std::abs(angle), double(MAX_BEND_STEPS));
    const int accuracy = qav::ui::custom::XOpenglParam::ArcAccuracy;
    int steps = std::min(int(degrees), accuracy);
    const double turn = XGeometricTool::AngleToRadian(degrees);
    const double needed = turn * std::sqrt(std::max(0.0, radius) * turn / (24 * BEND_SHORTFALL));
    if (steps >= 2 && needed > steps)
        steps = int(std::min(std::ceil(needed), double(MAX_BEND_STEPS)));
    return steps - steps % 2;
}

// Bends every path of `paths` (the last one the neutral axis) around one curve.
void BendPaths(QList<QList<QVector3D>>& paths, const XCurveEntity& curve, const QMatrix4x4& local,
               const QVector3D& axisBegin, const QVector3D& axisEnd, XInfo& info)
{
    const double angle = curve.GetAngle();
    if (!std::isfinite(angle) || XGeometricTool::GetDoubleEqual(angle, 0.0, 2))
        return;
    const QVector3D o = local.map(curve.GetBasePoint());
    const QVector3D e = local.map(curve.GetEndPoint());
    const int steps = BendSteps(angle, LineDistance(o, e, axisBegin, axisEnd));
    if (steps == 0)
        return;
    const double delta = angle / steps;
    QVector3D side;
    if (!CutSidePoint(curve, local, o, e, axisBegin, axisEnd, side, info))
        return;
    X_LOG_DEBUG << "弯曲起点" << o << "终点" << e << "起点一侧切割中间点" << side;
    XInfo planeInfo;
    const double j0 = XGeometricTool::GetDistance3DToPlane(o, e, side, axisBegin, planeInfo);
    const int type = curve.GetStartPositionType();
    const QVector3D axis = e - o;
    for (int k = 0; k <= steps; ++k) {
        const bool odd = k % 2 == 1;
        bool flag = odd;
        int multiple = odd ? (k + 1) / 2 : -(k / 2);
        if (type == 1) {
            flag = true;
            multiple = k;
        } else if (type == 2) {
            flag = false;
            multiple = -k;
        }
        const QVector3D m = TurnAbout(o, axis, float(multiple * delta)).map(side);
        struct Crossing
        {
            int path;
            int at;
            QVector3D point;
        };
        QVector<Crossing> crossings;
        for (int p = 0; p < paths.size(); ++p) {
            const QList<QVector3D>& path = paths.at(p);
            for (int u = 0; u + 1 < path.size(); ++u) {
                QVector3D x;
                XInfo crossInfo;
                if (XGeometricTool::GetLinePlaneCrossP3D(path.at(u), path.at(u + 1), o, e, m, x, crossInfo) &&
                    XGeometricTool::IsPointInLine3D(path.at(u), path.at(u + 1), x, 2) &&
                    XGeometricTool::GetPointPtRect(o, m, e, x)) {
                    crossings.append({p, u + 1, x});
                    break;
                }
            }
        }
        if (crossings.size() < 2)
            continue;
        const QVector3D pivot = crossings.last().point;
        const float beta = float(k == 0 || k == steps ? delta * 0.5 : delta);
        const QMatrix4x4 plus = type == 2 ? QMatrix4x4() : TurnAbout(pivot, axis, beta);
        const QMatrix4x4 minus = type == 1 ? QMatrix4x4() : TurnAbout(pivot, axis, -beta);
        for (const Crossing& c : crossings) {
            QList<QVector3D>& path = paths[c.path];
            path.insert(c.at, c.point);
            const QMatrix4x4* before = nullptr;
            const QMatrix4x4* after = nullptr;
            if (k == 0) {
                before = j0 >= 0 ? &plus : &minus;
                after = j0 >= 0 ? &minus : &plus;
            } else if (flag) {
                (j0 >= 0 ? before : after) = &plus;
            } else {
                (j0 >= 0 ? after : before) = &minus;
            }
            for (int i = 0; i < path.size(); ++i) {
                if (i < c.at && before)
                    path[i] = before->map(path.at(i));
                else if (i > c.at && after)
                    path[i] = after->map(path.at(i));
            }
        }
    }
}
} // namespace

bool XLineMaterialEntity::BeginStraightLineMaterial(XSectionPolylineEntity* section, bool single,
                                                    const QVector2D cuts[8], const QMatrix4x4& local,
                                                    const QList<XCurveEntity*>& curves, XInfo& info)
{
    QVector<QVector3D>& begin = section->GetBeginSectionVector();
    QVector<QVector3D>& end = section->GetEndSectionVector();
    end = begin;
    const float length = float(GetShowLength());
    const double l = cutAngles_[0], m = cutAngles_[1], e = cutAngles_[2], d = cutAngles_[3];
    if (!CutEnd(begin, {cuts[0], cuts[1], cuts[5], 0.0f, 100.0f, single, l, e}, GetName(), info))
        return false;
    if (!CutEnd(end, {cuts[2], cuts[3], cuts[7], length, 100.0f, single, m, d}, GetName(), info))
        return false;
    section->InitBeginToEndSectionList();
    QList<QList<QVector3D>>& paths = section->GetBeginToEndSectionList();
    paths.append({neutralAxisBegin_, neutralAxisEnd_});
    for (const XCurveEntity* curve : curves)
        BendPaths(paths, *curve, local, neutralAxisBegin_, neutralAxisEnd_, info);
    for (XSectionPolylineEntity* hole : section->GetInnerHoleList()) {
        if (!BeginStraightLineMaterial(hole, single, cuts, local, curves, info))
            return false;
    }
    info.SetIsFunResult(true);
    return true;
}

void XLineMaterialEntity::BeginDrawData(const QList<XCurveEntity*>& curves, XInfo& info)
{
    info.SetIsFunResult(false);
    const qav::entity::material::XMaterialTypeEntity* type = GetMaterialTypeEntity();
    if (!type) {
        info.Append(GetName() + QLatin1Char(':'));
        info.Append(10067);
        return;
    }
    if (type->GetType() != 0) {
        X_LOG_DEBUG << QStringLiteral("物品类型不是线材");
        return;
    }
    QVector2D insert = type->GetSectionInsertPoint();
    QVector2D neutral = type->GetSectionNeutralAxisPoint();
    const qav::entity::material::XMaterialEntity* material = nullptr;
    qav::entity::produce::XProjectMaterialEntity* pm = GetProjectMaterialEntity();
    if (pm && GetWindowTypeEntity()) {
        if (auto* enterprise = GetWindowTypeEntity()->GetParentByEnterprise()) {
            for (const auto* candidate : enterprise->GetMaterialList()) {
                if (candidate->GetId() == pm->GetMaterialId()) {
                    material = candidate;
                    break;
                }
            }
        }
    }
    if (material && !material->GetSectionPolylineList().isEmpty()) {
        insert = material->GetSectionInsertPoint();
        neutral = material->GetSectionNeutralAxisPoint();
    }
    if (sections_.isEmpty()) {
        const QList<XSectionPolylineEntity*>& source =
            material && !material->GetSectionPolylineList().isEmpty() ? material->GetSectionPolylineList()
                                                                      : type->GetSectionPolylineList();
        for (XSectionPolylineEntity* section : source)
            sections_.append(section->Clone());
        if (sections_.isEmpty()) {
            const QColor colour = pm ? pm->GetColorByFirst() : type->GetColor();
            XSectionPolylineEntity* def = XSectionPolylineEntity::GetDef(colour.name(), GetShowWidth(), GetShowThickness());
            def->SetName(QStringLiteral("def"));
            sections_.append(def);
        }
    }
    QStringList colours;
    if (pm)
        colours = pm->GetColorData().split(QLatin1Char(','));
    const float length = float(GetShowLength());
    neutralAxisBegin_ = QVector3D(-10000.0f, neutral.y() - insert.y(), neutral.x() - insert.x());
    neutralAxisEnd_ = QVector3D(length + 10000.0f, neutral.y() - insert.y(), neutral.x() - insert.x());
    // Cut angles by end type: left start, left end, right start, right end.
    double l = 45, m = 45, e = 0, d = 0;
    switch (endpointType_) {
    case 0:
        break;
    case 1:
        l = m = 90;
        break;
    case 2:
        l = baseAngle_;
        m = endpointAngle_;
        e = baseRightAngle_;
        d = endpointRightAngle_;
        break;
    default:
        if (endpointType_ != 3)
            X_LOG_INFO << QStringLiteral("不支持的角度类型：") + QString::number(endpointType_);
        l = baseAngle_;
        m = endpointAngle_;
        break;
    }
    cutAngles_[0] = l;
    cutAngles_[1] = m;
    cutAngles_[2] = e;
    cutAngles_[3] = d;
    const auto rad = [](double degrees) { return XGeometricTool::AngleToRadian(degrees); };
    QVector2D cuts[8] = {
        QVector2D(0, 0),
        QVector2D(float(100 * std::cos(rad(l))), float(100 * std::sin(rad(l)))),
        QVector2D(length, 0),
        QVector2D(float(length - 100 * std::cos(rad(m))), float(100 * std::sin(rad(m)))),
        QVector2D(0, 0),
        QVector2D(100, 0),
        QVector2D(length, 0),
        QVector2D(length - 100, 0),
    };
    if (endpointType_ == 2) {
        cuts[5] = QVector2D(float(100 * std::cos(rad(e))), float(-100 * std::sin(rad(e))));
        cuts[7] = QVector2D(float(length - 100 * std::cos(rad(d))), float(-100 * std::sin(rad(d))));
    }
    QMatrix4x4 placement;
    GetMatrix(placement);
    const QMatrix4x4 local = placement.inverted();
    for (XSectionPolylineEntity* section : sections_) {
        for (int i = 0; i + 1 < colours.size(); i += 2) {
            if (colours.at(i) == section->GetId()) {
                section->SetColor(colours.at(i + 1));
                break;
            }
        }
        if (section->GetName() == QLatin1String("def") && section->GetPointSize() == 4) {
            const auto& points = section->GetPointList();
            const float t = float(GetShowThickness()), w = float(GetShowWidth());
            points.at(1)->SetX(t);
            points.at(2)->SetBasePoint(QVector3D(t, w, 0));
            points.at(3)->SetY(w);
            insert = QVector2D(t, 0);
        }
        section->InitSpacePointList(info, insert.x(), insert.y(), sectionArcSegments_);
        if (!info.GetIsFunResult())
            return;
        if (!BeginStraightLineMaterial(section, endpointType_ != 2, cuts, local, curves, info))
            return;
    }
    info.SetIsFunResult(true);
}

} // namespace qav::entity::doorwindow
