// The drawing of a profile bar: side strips, filler fans, edges, end faces with their holes cut out.
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <algorithm>

namespace qav::entity::doorwindow {

using qav::core::XInfo;
using qav::core::XOpenglVerticesItem;
using qav::entity::material::XSectionPolylineEntity;
namespace gl = qav::core;

namespace {
// Each inner list follows one outline point of a section along the bar, from the start cut to the
// end cut, with a further point wherever a bend crossed it. In the lists taken from a section the
// last path is the neutral axis, so callers pass size minus one as the count.
typedef QList<QList<QVector3D>> Paths;

// Lets AppendSides take separate looks for the strips and for the fans that fill gaps between
// them.
struct XFaceStyle
{
    QColor color;
    // Filled from the section's GetRoughness value without conversion beyond the cast.
    float shininess;
    float lineWidth;
};

XOpenglVerticesItem* NewFace(gl::XOpenGLDrawMode mode, const XFaceStyle& style, gl::XOpenglBaseEntity* owner)
{
    auto* item = new XOpenglVerticesItem(mode, style.color, owner);
    item->SetShininess(style.shininess);
    item->SetLineWidth(style.lineWidth);
    return item;
}

// Strips between neighbouring paths 0 .. count-1 (closing from path 0 to the last); a fan fills
// the rest where two paths differ in point count. `inward` reverses the winding (holes).
void AppendSides(const Paths& paths, int count, const XFaceStyle& strip, const XFaceStyle& filler, bool inward,
                 gl::XOpenglBaseEntity* owner, QVector<XOpenglVerticesItem*>& items)
{
    // With count 4 the pairs are 3-2, 2-1, 1-0 and 0-3, which closes the tube. A count of 1 or
    // less, including the -1 from an empty list, gives nothing.
    for (int b = count - 1; b >= 0 && count > 1; --b) {
        const QList<QVector3D>& d = paths.at(b);
        const QList<QVector3D>& e = paths.at(b == 0 ? count - 1 : b - 1);
        const int m = std::min(d.size(), e.size());
        // Besides having no strip to build, an empty path has no last point to serve as the fan's
        // hub below.
        if (m == 0)
            continue;
        XOpenglVerticesItem* item = NewFace(gl::TriangleStrip, strip, owner);
        // Points are paired by index, so the strip stops where the shorter path ends.
        for (int j = 0; j < m; ++j) {
            item->AppendVertices(inward ? e.at(j) : d.at(j));
            item->AppendVertices(inward ? d.at(j) : e.at(j));
        }
        items.append(item);
        if (d.size() == e.size())
            continue;
        XOpenglVerticesItem* fan = NewFace(gl::TriangleFan, filler, owner);
        const QList<QVector3D>& shorter = d.size() < e.size() ? d : e;
        const QList<QVector3D>& longer = d.size() < e.size() ? e : d;
        // The fan turns about the shorter path's last point and starts at m - 1, the strip's last
        // point on the longer path, so no gap is left. With 2 points against 4, the strip uses two
        // pairs and the fan adds longer points 1, 2 and 3, making two triangles.
        fan->AppendVertices(shorter.last());
        // The strip's winding depends on which path leads, so the fan must run forward or backward
        // to match it. Swapping the longer side or setting inward each flips the direction, and
        // both together cancel out.
        const bool forward = (d.size() < e.size()) != inward;
        if (forward) {
            for (int j = m - 1; j < longer.size(); ++j)
                fan->AppendVertices(longer.at(j));
        } else {
            for (int j = longer.size() - 1; j >= m - 1; --j)
                fan->AppendVertices(longer.at(j));
        }
        items.append(fan);
    }
}

// The first (or last) point of every outline path, the neutral axis left out.
QVector<QVector3D> EndOutline(const Paths& paths, bool start)
{
    QVector<QVector3D> points;
    for (int i = 0; i + 1 < paths.size(); ++i) {
        if (!paths.at(i).isEmpty())
            points.append(start ? paths.at(i).first() : paths.at(i).last());
    }
    return points;
}

// The end face's winding: the fan's first index, then the others from the last to the second.
QVector<int> Reversed(const QVector<int>& fan)
{
    QVector<int> out;
    if (fan.isEmpty())
        return out;
    // The hub stays first because every triangle of a fan shares it: 0,1,2,3 becomes 0,3,2,1.
    out.append(fan.first());
    for (int i = fan.size() - 1; i >= 1; --i)
        out.append(fan.at(i));
    return out;
}

// Fan indexes refer to positions in the outline; those outside it are skipped. The item passed in
// is filled and returned so that calls can be nested.
XOpenglVerticesItem* FanThrough(const QVector<QVector3D>& outline, const QVector<int>& fan, XOpenglVerticesItem* item)
{
    for (int index : fan) {
        if (index >= 0 && index < outline.size())
            item->AppendVertices(outline.at(index));
    }
    return item;
}
} // namespace

QList<XCurveEntity*> XLineMaterialEntity::GetBendingCurves()
{
    QList<XCurveEntity*> curves;
    if (XWindowTypeEntity* windowType = GetWindowTypeEntity())
        curves = windowType->GetCurveListByEntityId(GetId());
    // Bends do not commute: their order is the curves' sort, ties in sub-list order.
    std::stable_sort(curves.begin(), curves.end(),
                     [](const XCurveEntity* a, const XCurveEntity* b) { return a->GetSort() < b->GetSort(); });
    // Ids are collected in bending order and without repeats, so the comparison below also notices
    // when two curves swap places.
    QList<QVariant> ids;
    for (XCurveEntity* curve : curves) {
        if (curve->GetId() != qav::core::NULL_STRING && !ids.contains(QVariant(curve->GetId())))
            ids.append(QVariant(curve->GetId()));
    }
    if (ids != curveIds_) {
        isRebuild_ = true;
        for (XCurveEntity* curve : curves) {
            // This looks in the previous id list, so curveIds_ may be replaced only after the
            // loop. A curve already listed there was connected earlier and would otherwise get a
            // second connection.
            if (curveIds_.contains(QVariant(curve->GetId())))
                continue;
            // The direct connection sets the flag inside the curve's own change signal, before
            // control returns to whoever changed it.
            connect(curve, &XBaseEntity::SendChanged, this, [this]() { isRebuild_ = true; }, Qt::DirectConnection);
        }
        curveIds_ = ids;
    }
    return curves;
}

// Colours are settled first, then the solid is rebuilt if needed, and the items are gathered in a
// local list in the bar's own frame before being handed over together. A failed rebuild therefore
// adds nothing to vertices.
bool XLineMaterialEntity::GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                                           QVector<XOpenglVerticesItem*>& vertices,
                                                           QVector<qav::core::XOpenglTexturesItem*>& textures,
                                                           XInfo& info)
{
    Q_UNUSED(textures);
    if (!param) {
        X_LOG_INFO << QStringLiteral("XLineMaterialEntity::GetOpenglVerticesAndTexturesList参数pOpenglParam为空");
        info.Append(QStringLiteral("系统错误，请联系技术支持"));
        return false;
    }
    const qav::entity::material::XMaterialTypeEntity* type = GetMaterialTypeEntity();
    if (!type) {
        info.Append(GetName() + QLatin1Char(':'));
        info.Append(10067);
        return false;
    }
    // Another material type is logged and skipped with true, so it does not count as a drawing
    // failure.
    if (type->GetType() != 0) {
        X_LOG_INFO << QStringLiteral("物品类型不是线材");
        return true;
    }
    QColor line = param->borderColor;
    // Types 0 and 2 draw faces and lines, type 1 only lines. An unknown type draws neither, yet
    // still passes through the rebuild.
    bool faces = param->showType == 0 || param->showType == 2;
    bool lines = faces || param->showType == 1;
    if (param->showType < 0 || param->showType > 2) {
        X_LOG_INFO << QStringLiteral("不支持的绘制类型");
        faces = lines = false;
    }
    // An amount below 1 hides the bar just as the show flag does. Unless hidden bars are
    // requested, the return comes before the rebuild, so a pending rebuild stays pending.
    const bool hidden = !GetIsShow() || GetAmound() < 1;
    if (hidden) {
        if (!param->isShowHidden)
            return true;
        line.setAlpha(param->hiddenAlpha);
    }
    // Highlighting replaces the whole colour, including the alpha just set for a hidden bar.
    if (param->isHighlight)
        line = param->highlightColor;
    // This must run before isRebuild_ is tested, since a changed curve set raises that flag here.
    const QList<XCurveEntity*> curves = GetBendingCurves();
    if (isRebuild_) {
        BeginDrawData(curves, info);
        if (!info.GetIsFunResult())
            return false;
        // Cleared only after success, so a failed build is tried again at the next drawing.
        isRebuild_ = false;
    }
    const float width = float(param->lineWidth);
    QVector<XOpenglVerticesItem*> local;
    for (XSectionPolylineEntity* section : sections_) {
        // Later choices override earlier ones: section colour, plain colour, hidden alpha, then
        // highlight.
        QColor face(section->GetColor());
        if (param->showType == 2)
            face = param->plainMaterialColor;
        if (hidden)
            face.setAlpha(param->hiddenAlpha);
        if (param->isHighlight)
            face = param->highlightEntityColor;
        section->SetShowColor(face);
        for (XSectionPolylineEntity* hole : section->GetInnerHoleList())
            hole->SetShowColor(face);
        const Paths& paths = section->GetBeginToEndSectionList();
        const int count = paths.size() - 1; // the last path is the neutral axis
        const XFaceStyle style{face, float(section->GetRoughness()), width};
        if (faces)
            AppendSides(paths, count, style, style, false, this, local);
        if (lines) {
            // Only the listed outline points get a lengthwise edge, and each edge uses the full
            // path so that it follows the bends.
            for (int index : section->GetPointIndexVector()) {
                if (index < 0 || index >= count)
                    continue;
                auto* edge = new XOpenglVerticesItem(gl::LineStrip, line, this);
                edge->AppendVertices(paths.at(index));
                edge->SetLineWidth(width);
                local.append(edge);
            }
        }
        if (faces) {
            for (XSectionPolylineEntity* hole : section->GetInnerHoleList()) {
                const Paths& holePaths = hole->GetBeginToEndSectionList();
                const XFaceStyle holeStyle{hole->GetShowColor(), float(hole->GetRoughness()), width};
                AppendSides(holePaths, holePaths.size() - 1, holeStyle, style, true, this, local);
            }
        }
        // V ends get no end faces or outline loops here; their sides and lengthwise edges are
        // already in the list.
        if (endpointType_ == 2 || count <= 0)
            continue;
        for (bool start : {true, false}) {
            const QVector<QVector3D> outline = EndOutline(paths, start);
            if (faces) {
                XOpenglVerticesItem* base = nullptr;
                for (const QVector<int>& fan : section->GetTriangleFanVector()) {
                    // Both ends list their outline points in the same order, so the end fan is
                    // reversed to make the two faces look outward in opposite directions.
                    XOpenglVerticesItem* item =
                        FanThrough(outline, start ? fan : Reversed(fan), NewFace(gl::TriangleFan, style, this));
                    local.append(item);
                    // The first fan becomes the base that later fans and the hole fans are
                    // attached to; each of them is also added to the list itself.
                    if (base)
                        base->AppendStencilBack(item);
                    else
                        base = item;
                }
                for (XSectionPolylineEntity* hole : section->GetInnerHoleList()) {
                    const QVector<QVector3D> holeOutline = EndOutline(hole->GetBeginToEndSectionList(), start);
                    for (const QVector<int>& fan : hole->GetTriangleFanVector()) {
                        auto* cut = FanThrough(holeOutline, start ? fan : Reversed(fan),
                                               new XOpenglVerticesItem(gl::TriangleFan, this));
                        local.append(cut);
                        if (base)
                            base->AppendStencil(cut);
                    }
                }
            }
            if (lines) {
                // A line loop joins its last point to the first, so the outline does not repeat a
                // point.
                auto* loop = new XOpenglVerticesItem(gl::LineLoop, line, this);
                loop->AppendVertices(outline);
                loop->SetLineWidth(width);
                local.append(loop);
                for (XSectionPolylineEntity* hole : section->GetInnerHoleList()) {
                    auto* holeLoop = new XOpenglVerticesItem(gl::LineLoop, line, this);
                    holeLoop->AppendVertices(EndOutline(hole->GetBeginToEndSectionList(), start));
                    holeLoop->SetLineWidth(width);
                    local.append(holeLoop);
                }
            }
        }
    }
    if (!local.isEmpty())
        AppendPlacedItems(local, vertices);
    return true;
}

} // namespace qav::entity::doorwindow
