// The slab of a sheet: top and bottom faces triangulated into fans and the rim between them.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <algorithm>
#include <memory>

namespace qav::entity::doorwindow {

using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOpenglVerticesItem;
namespace gl = qav::core;

namespace {
// The depth of the neutral layer below the top face: the material's when it has sections, else
// the material type's; kept within the slab.
double NeutralDepth(const XSlabMaterialEntity& sheet, const qav::entity::material::XMaterialTypeEntity& type,
                    double thickness)
{
    double d = type.GetNeutralAxisLength();
    qav::entity::produce::XProjectMaterialEntity* pm = sheet.GetProjectMaterialEntity();
    XWindowTypeEntity* windowType = sheet.GetWindowTypeEntity();
    if (pm && windowType) {
        if (auto* enterprise = windowType->GetParentByEnterprise()) {
            for (qav::entity::material::XMaterialEntity* material : enterprise->GetMaterialList()) {
                if (material->GetId() != pm->GetMaterialId())
                    continue;
                if (!material->GetSectionPolylineList().isEmpty())
                    d = material->GetNeutralAxisLength();
                break;
            }
        }
    }
    return std::max(0.0, std::min(d, thickness));
}
} // namespace

bool XSlabMaterialEntity::GetOVIByIrregularSheet(qav::core::XOpenglParam* param, QVector<XOpenglVerticesItem*>& items,
                                                 const QColor& faceColor, const QColor& edgeColor, double lineWidth,
                                                 double thickness, const QVector<QVector2D>& outline,
                                                 const QVector<QVector2D>& corners, XInfo& info)
{
    Q_UNUSED(edgeColor);
    Q_UNUSED(lineWidth);
    Q_UNUSED(corners);
    info.SetIsFunResult(false);
    const qav::entity::material::XMaterialTypeEntity* type = GetMaterialTypeEntity();
    if (!type) {
        info.Append(GetName() + QLatin1Char(':'));
        info.Append(10067);
        return false;
    }
    if (type->GetType() != 1) {
        X_LOG_DEBUG << QStringLiteral("物品类型不是板材");
        return false;
    }
    bool faces = true;
    QColor fill = faceColor;
    switch (param->showType) {
    case 0:
        break;
    case 1:
        faces = false;
        break;
    case 2:
        fill = param->clearColor;
        break;
    default:
        X_LOG_INFO << QStringLiteral("不支持的绘制类型");
        faces = false;
        break;
    }
    // Fewer than three points enclose nothing: there is no face to triangulate.
    if (outline.size() < 3) {
        info.Append(10438);
        return false;
    }
    const double a = thickness;
    const double d = NeutralDepth(*this, *type, a);
    if (!faces) {
        info.SetIsFunResult(true);
        return true;
    }
    // The flat slab: the outline is its neutral layer; faces lie d above and a - d below it.
    QVector<QVector3D> middle;
    for (const QVector2D& p : outline)
        middle.append(QVector3D(p, 0.0f));
    QVector3D normal(0, 0, 1);
    XInfo normalInfo;
    if (!XGeometricTool::GetVectorBy3Point(middle.last(), middle.first(), middle.at(1), normal, normalInfo))
        normal = QVector3D(0, 0, 1);
    int start = 0;
    for (int i = 1; i < outline.size(); ++i) {
        if (outline.at(i).x() < outline.at(start).x())
            start = i;
    }
    QVector<QVector3D> top, bottom;
    for (const QVector3D& p : middle) {
        top.append(p + float(d) * normal);
        bottom.append(p + float(d - a) * normal);
    }
    QVector<QVector<int>> fans;
    XGeometricTool::GetTriangleFanByPolyline3D(middle, start, fans, info);
    if (!info.GetIsFunResult()) {
        X_LOG_INFO << QStringLiteral("多边形面生成扇形三角形失败") + info.GetInfo();
        return false;
    }
    for (const QVector<int>& fan : fans) {
        auto* upper = new XOpenglVerticesItem(gl::TriangleFan, fill, this);
        for (int index : fan)
            upper->AppendVertices(top.at(index));
        items.append(upper);
        auto* lower = new XOpenglVerticesItem(gl::TriangleFan, fill, this);
        if (!fan.isEmpty())
            lower->AppendVertices(bottom.at(fan.first()));
        for (int i = fan.size() - 1; i >= 1; --i)
            lower->AppendVertices(bottom.at(fan.at(i)));
        items.append(lower);
    }
    if (a > 0) {
        auto* rim = new XOpenglVerticesItem(gl::Triangles, fill, this);
        const int k = top.size();
        for (int t = 0; t < k; ++t) {
            const int u = (t + 1) % k;
            rim->AppendVertices(QVector<QVector3D>{top.at(t), bottom.at(t), top.at(u), bottom.at(t), bottom.at(u),
                                                   top.at(u)});
        }
        items.append(rim);
    }
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::entity::doorwindow
