// The slab of a sheet: top and bottom faces triangulated into fans and the rim between them.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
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
    // Keeps the layer inside the slab: with a thickness of 6, a depth of 8 becomes 6 and a depth
    // of -1 becomes 0.
    return std::max(0.0, std::min(d, thickness));
}
} // namespace

// One vertex of a piece of a sheet being folded: the edge that starts here is a sheet edge (it may
// be cut and gets a rim), the vertex lies on the first side of the current cut, it was made by a cut.
struct XSheetVertex
{
    QVector3D point;
    bool edge = true;
    bool side = true;
    bool cut = false;
};

namespace {
struct XSheetCrossing
{
    QVector3D point;
    int edge = 0;
};

// The cut-side point of a bend in the sheet's frame; false when the bend does not fold the sheet.
bool BendSidePoint(const XCurveEntity& bend, const QMatrix4x4& inverse, QVector3D& point)
{
    // The start position type picks which of the bend's three points fixes the cutting plane; type
    // 3 means no fold, and FoldPieces then skips the bend.
    switch (bend.GetStartPositionType()) {
    case 0:
        point = inverse.map(bend.GetMsvPoint());
        return true;
    case 1:
        point = inverse.map(bend.GetBsvPoint());
        return true;
    case 2:
        point = inverse.map(bend.GetEsvPoint());
        return true;
    case 3:
        return false;
    default:
        X_LOG_INFO << QStringLiteral("未处理弯曲实体类型");
        point = QVector3D();
        return true;
    }
}

QMatrix4x4 TurnAboutLine(const QVector3D& point, const QVector3D& axis, float degrees)
{
    // QMatrix4x4 applies its last call first to a point: the line is moved to the origin, the turn
    // is made, and the line is moved back. Points on the line stay where they are, and the axis
    // need not have unit length.
    QMatrix4x4 m;
    m.translate(point);
    m.rotate(degrees, axis);
    m.translate(-point);
    return m;
}

// Cuts one piece by the plane through s, e and o; the sub-pieces go to `next` and to the side lists.
// False with a message when tracing the sub-pieces does not end within its bound.
bool CutPiece(XSheetPiece& piece, const QVector3D& s, const QVector3D& e, const QVector3D& f, const QVector3D& o,
              std::vector<XSheetPiece>& next, QVector<int>& sideA, QVector<int>& sideB,
              QVector<XSheetCrossing>& stepCrossings, XInfo& info)
{
    XInfo planeInfo;
    // The first vertex's signed distance to the unturned plane through s, e and f decides which
    // list its side goes to. The lists hold indexes into next, which FoldPieces uses after it has
    // swapped next into pending.
    const double q = XGeometricTool::GetDistance3DToPlane(s, e, f, piece.first().point, planeInfo);
    QVector<int>& firstSide = q >= 0 ? sideA : sideB;
    QVector<int>& otherSide = q >= 0 ? sideB : sideA;
    const int k = piece.size();
    QVector<XSheetCrossing> crossings;
    bool parity = true;
    for (int i = 0; i < k; ++i) {
        // The side flips at each crossing, so vertices between two crossings share one value.
        // Seams left by earlier cuts are not tested again, but their start vertex still gets its
        // side.
        piece[i].side = parity;
        if (!piece.at(i).edge)
            continue;
        const QVector3D a = piece.at(i).point;
        const QVector3D b = piece.at((i + 1) % k).point;
        QVector3D c;
        XInfo crossInfo;
        if (XGeometricTool::GetLinePlaneCrossP3D(a, b, s, e, o, c, crossInfo) &&
            XGeometricTool::IsPointInLine3D(a, b, c, 2) && XGeometricTool::GetPointPtRect(s, o, e, c)) {
            crossings.append({c, i});
            parity = !parity;
        }
    }
    // A piece with fewer than two crossings goes on whole and enters neither side list, so this
    // cut does not turn it.
    if (crossings.size() < 2) {
        next.push_back(piece);
        return true;
    }
    // Crossings are joined in pairs, so an odd last one has no partner and is dropped: 3 become 2.
    if (crossings.size() % 2 == 1)
        crossings.removeLast();
    const auto along = [&](const XSheetCrossing& c) {
        return XGeometricTool::GetDistance3D(s, XGeometricTool::GetFootDrop3D(s, e, c.point));
    };
    // Once sorted along the bend line, neighbours 0-1, 2-3 and so on bound the stretches where the
    // cut runs inside the piece. A concave outline with four crossings thus gets two separate
    // seams.
    std::sort(crossings.begin(), crossings.end(),
              [&](const XSheetCrossing& x, const XSheetCrossing& y) { return along(x) < along(y); });
    stepCrossings += crossings;
    QVector<bool> visited(k, false);
    int current = -1;
    int start = 0;
    int j = 0;
    // Every vertex is visited once and every crossing jumps once; more steps mean a broken trace.
    const int bound = 2 * (k + crossings.size()) + 4;
    // Follows the outline and, at a crossing, jumps along the seam to the partner crossing. For a
    // square with vertices 0 to 3 cut across edges 0 and 2, the first sub-piece is 0, crossing,
    // crossing, 3 and the second is 1, 2, crossing, crossing.
    for (int steps = 0; j < k; ++steps) {
        if (steps > bound) {
            info.Append(QStringLiteral("板材弯曲切割的轮廓无法闭合"));
            return false;
        }
        visited[j] = true;
        if (current < 0) {
            start = j;
            next.push_back(XSheetPiece());
            current = int(next.size()) - 1;
            (piece.at(j).side ? firstSide : otherSide).append(current);
        }
        next[size_t(current)].append(piece.at(j));
        for (int c = 0; c < crossings.size(); ++c) {
            if (crossings.at(c).edge != j)
                continue;
            const XSheetCrossing& partner = crossings.at(c % 2 == 0 ? c + 1 : c - 1);
            // The seam from here to the partner is no sheet edge and gets no rim, while the
            // partner point takes over the flag of the outline edge it lies on.
            XSheetVertex at{crossings.at(c).point, false, true, true};
            XSheetVertex across{partner.point, piece.at(partner.edge).edge, true, true};
            next[size_t(current)].append(at);
            next[size_t(current)].append(across);
            j = partner.edge;
            break;
        }
        // Reaching the start vertex closes this sub-piece, and the next one opens at the first
        // vertex not yet visited. When none is left, find returns the end, j becomes k and the
        // loop stops.
        if ((j + 1) % k == start) {
            current = -1;
            j = int(std::find(visited.begin(), visited.end(), false) - visited.begin());
        } else {
            ++j;
        }
    }
    return true;
}
} // namespace

int XSlabMaterialEntity::GetBendFacetCount(double chord)
{
    // Compared before the conversion: a chord of no number, or one beyond int, is never converted.
    if (chord >= 30.0)
        return 30;
    if (!(chord >= 1.0))
        return 0;
    const int whole = int(chord);
    return whole % 2 == 1 ? whole + 1 : whole;
}

bool XSlabMaterialEntity::GetOVIByIrregularSheet(qav::core::XOpenglParam* param, QVector<XOpenglVerticesItem*>& items,
                                                 const QColor& faceColor, const QColor& edgeColor, double lineWidth,
                                                 double thickness, const QVector<QVector2D>& outline,
                                                 const QVector<QVector2D>& corners, XInfo& info)
{
    Q_UNUSED(edgeColor);
    Q_UNUSED(lineWidth);
    Q_UNUSED(corners);
    // Starts as failed, so the early error returns need not set it; the two successful exits set
    // it to true.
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
    // Fold the outline (at the neutral layer) along the bends, in the order of their sort.
    std::vector<XSheetPiece> pieces;
    if (!FoldPieces(outline, d, pieces, info))
        return false;
    QVector<QVector<QVector3D>> middles, tops, bottoms;
    QVector<QVector<bool>> edges;
    QVector<int> starts;
    if (pieces.size() <= 1) {
        // Flat: the outline is the neutral layer; the faces lie d above and a - d below it.
        QVector<QVector3D> middle;
        for (const QVector2D& p : outline)
            middle.append(QVector3D(p, 0.0f));
        QVector3D normal(0, 0, 1);
        XInfo normalInfo;
        // When the three points around the first vertex yield no normal, the sheet's local Z axis
        // is used.
        if (!XGeometricTool::GetVectorBy3Point(middle.last(), middle.first(), middle.at(1), normal, normalInfo))
            normal = QVector3D(0, 0, 1);
        // A vertex with the lowest x is never a reflex corner of the outline, so the triangulation
        // begins at a convex place; on a tie the earlier vertex is kept.
        int start = 0;
        for (int i = 1; i < outline.size(); ++i) {
            if (outline.at(i).x() < outline.at(start).x())
                start = i;
        }
        QVector<QVector3D> top, bottom;
        // With a thickness of 6 and a neutral depth of 2, the top lies at 2 along the normal and
        // the bottom at -4, which leaves them 6 apart.
        for (const QVector3D& p : middle) {
            top.append(p + float(d) * normal);
            bottom.append(p + float(d - a) * normal);
        }
        middles.append(middle);
        tops.append(top);
        bottoms.append(bottom);
        edges.append(QVector<bool>(middle.size(), true));
        starts.append(start);
    } else {
        for (const XSheetPiece& piece : pieces) {
            const int k = piece.size();
            int start = 0;
            // Looks for the first vertex made by a cut and falls back to 0 for a piece without
            // one. The normal is taken from this vertex and its two neighbours, with k added to
            // avoid a negative index: start 0 of 4 uses 3, 0 and 1.
            while (start < k && !piece.at(start).cut)
                ++start;
            if (start == k)
                start = 0;
            QVector3D normal(0, 0, 1);
            XInfo normalInfo;
            if (k >= 3 &&
                !XGeometricTool::GetVectorBy3Point(piece.at((start + k - 1) % k).point, piece.at(start).point,
                                                   piece.at((start + 1) % k).point, normal, normalInfo))
                normal = QVector3D(0, 0, 1);
            QVector<QVector3D> middle, top, bottom;
            QVector<bool> edge;
            for (const XSheetVertex& v : piece) {
                middle.append(v.point);
                top.append(v.point + float(d) * normal);
                bottom.append(v.point + float(d - a) * normal);
                edge.append(v.edge);
            }
            middles.append(middle);
            tops.append(top);
            bottoms.append(bottom);
            edges.append(edge);
            starts.append(start);
        }
    }
    // The walls of all pieces share this one item. It enters items only at the end, so the failure
    // path below must delete it itself; the caller frees just what is in items.
    auto* rim = new XOpenglVerticesItem(gl::Triangles, fill, this);
    for (int g = 0; g < middles.size(); ++g) {
        QVector<QVector<int>> fans;
        XGeometricTool::GetTriangleFanByPolyline3D(middles.at(g), starts.at(g), fans, info);
        if (!info.GetIsFunResult()) {
            X_LOG_INFO << QStringLiteral("多边形面生成扇形三角形失败") + info.GetInfo();
            delete rim;
            return false;
        }
        const QVector<QVector3D>& top = tops.at(g);
        const QVector<QVector3D>& bottom = bottoms.at(g);
        for (const QVector<int>& fan : fans) {
            auto* upper = new XOpenglVerticesItem(gl::TriangleFan, fill, this);
            for (int index : fan)
                upper->AppendVertices(top.at(index));
            items.append(upper);
            auto* lower = new XOpenglVerticesItem(gl::TriangleFan, fill, this);
            if (!fan.isEmpty())
                lower->AppendVertices(bottom.at(fan.first()));
            // The bottom faces the other way, so its winding is reversed around the same centre: a
            // fan of 0, 1, 2, 3 becomes 0, 3, 2, 1.
            for (int i = fan.size() - 1; i >= 1; --i)
                lower->AppendVertices(bottom.at(fan.at(i)));
            items.append(lower);
        }
        if (a <= 0)
            continue;
        const int k = top.size();
        for (int t = 0; t < k; ++t) {
            if (!edges.at(g).at(t))
                continue;
            const int u = (t + 1) % k;
            rim->AppendVertices(QVector<QVector3D>{top.at(t), bottom.at(t), top.at(u), bottom.at(t), bottom.at(u),
                                                   top.at(u)});
        }
    }
    // At zero thickness no wall was added, and an empty item is not handed to the caller.
    if (rim->GetVerticesCount() == 0)
        delete rim;
    else
        items.append(rim);
    info.SetIsFunResult(true);
    return true;
}

bool XSlabMaterialEntity::FoldPieces(const QVector<QVector2D>& outline, double depth,
                                     std::vector<XSheetPiece>& pieces, XInfo& info)
{
    QList<XCurveEntity*> bends;
    // Without a window type there are no bends, and the outline comes back as one piece.
    if (XWindowTypeEntity* windowType = GetWindowTypeEntity())
        bends = windowType->GetCurveListByEntityId(GetId());
    // Bends do not commute: their order is the curves' sort, ties in sub-list order.
    std::stable_sort(bends.begin(), bends.end(),
                     [](const XCurveEntity* a, const XCurveEntity* b) { return a->GetSort() < b->GetSort(); });
    QMatrix4x4 placement;
    GetMatrix(placement);
    // The bends' points are given in the frame the sheet is placed in, so the inverse placement
    // brings them into the local frame of the outline.
    const QMatrix4x4 inverse = placement.inverted();
    std::vector<XSheetPiece> pending(1);
    for (const QVector2D& p : outline) {
        XSheetVertex v;
        v.point = QVector3D(p, float(-depth));
        pending.front().append(v);
    }
    // Reads three points without a check of its own; GetOVIByIrregularSheet refuses shorter
    // outlines first, and any new caller must do the same.
    const QVector3D p0(outline.at(0), 0), p1(outline.at(1), 0), p2(outline.at(2), 0);
    for (const XCurveEntity* bend : bends) {
        const double angle = bend->GetAngle();
        if (XGeometricTool::GetDoubleEqual(angle, 0.0, 2))
            continue;
        const QVector3D s = inverse.map(bend->GetBasePoint());
        const QVector3D e = inverse.map(bend->GetEndPoint());
        QVector3D f;
        if (!BendSidePoint(*bend, inverse, f))
            continue;
        XInfo planeInfo;
        // The bend's radius is the distance of its start from the outline's plane, and the chord
        // of its arc sets the facet count: 90 degrees at radius 10 give a chord of about 14.1 and
        // so 14 facets. A bend that starts in the plane has radius 0 and is skipped.
        const double r = std::abs(XGeometricTool::GetDistance3DToPlane(p0, p1, p2, s, planeInfo));
        const int n = GetBendFacetCount(
            XGeometricTool::GetChordLengthByCA(XGeometricTool::AngleToRadian(std::abs(angle)), r));
        if (n == 0)
            continue;
        const double step = angle / n;
        X_LOG_DEBUG << "弯曲起点" << s << "终点" << e << "起点一侧切割中间点" << f;
        const int type = bend->GetStartPositionType();
        // A bend of n facets takes n + 1 cuts. For types 1 and 2 one side takes the whole turn:
        // with 90 degrees and n = 4 it turns by 11.25, three times 22.5, and 11.25 again.
        for (int j = 0; j <= n; ++j) {
            bool phi = false;
            int m = 0;
            if (type == 0) {
                // Type 0 alternates between the sides: j from 0 to 4 gives m = 0, 1, -1, 2, -2.
                // Odd cuts turn the pieces in sideA and even ones those in sideB, except that j =
                // 0 turns both.
                phi = j % 2 == 1;
                m = phi ? (j + 1) / 2 : -((j + 1) / 2);
            } else if (type == 1) {
                phi = true;
                m = j;
            } else if (type == 2) {
                m = -j;
            } else {
                X_LOG_INFO << QStringLiteral("未处理弯曲实体类型");
            }
            // The cutting plane keeps the bend line in it; only its third point is turned, by m
            // steps from f.
            const QVector3D o = TurnAboutLine(s, e - s, float(m * step)).map(f);
            std::vector<XSheetPiece> next;
            QVector<int> sideA, sideB;
            QVector<XSheetCrossing> crossings;
            for (XSheetPiece& piece : pending) {
                if (!CutPiece(piece, s, e, f, o, next, sideA, sideB, crossings, info))
                    return false;
            }
            // The side lists hold indexes into next, so it must become pending before the turns
            // below.
            pending.swap(next);
            if (crossings.size() <= 1)
                continue;
            const auto along = [&](const XSheetCrossing& c) {
                return XGeometricTool::GetDistance3D(s, XGeometricTool::GetFootDrop3D(s, e, c.point));
            };
            // Crossings were gathered piece by piece, so they are sorted once more across all
            // pieces; the first and last then span the line the fold turns about.
            std::sort(crossings.begin(), crossings.end(),
                      [&](const XSheetCrossing& x, const XSheetCrossing& y) { return along(x) < along(y); });
            const QVector3D h0 = crossings.first().point, h1 = crossings.last().point;
            const float turn = float(j > 0 && j < n ? step : step * 0.5);
            // A side that stays put keeps the identity matrix: type 1 turns only sideA and type 2
            // only sideB.
            QMatrix4x4 negative, positive;
            if (type == 0 || type == 2)
                negative = TurnAboutLine(h0, h1 - h0, -turn);
            if (type == 0 || type == 1)
                positive = TurnAboutLine(h0, h1 - h0, turn);
            const auto apply = [&](const QVector<int>& list, const QMatrix4x4& matrix) {
                for (int index : list) {
                    for (XSheetVertex& v : pending[size_t(index)]) {
                        v.point = matrix.map(v.point);
                        v.side = true;
                    }
                }
            };
            if (j == 0) {
                apply(sideA, positive);
                apply(sideB, negative);
            } else if (phi) {
                apply(sideA, positive);
            } else {
                apply(sideB, negative);
            }
        }
    }
    // The result is written only here, so a failed cut leaves the caller's pieces as they were.
    pieces.swap(pending);
    return true;
}

} // namespace qav::entity::doorwindow
