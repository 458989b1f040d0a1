// A window type as one drawable: composed drawing data, bounds, catch and stretch data, view
// properties, picking under a point and the animation tools of its nested models.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <optional>

namespace qav::entity::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOpenglBaseEntity;
using qav::ui::custom::XOpenglParam;
using qav::ui::custom::XOpenglTexturesItem;
using qav::ui::custom::XOpenglVerticesItem;

namespace {

// A model point on the screen: the matrix times (x, y, z, 1), x and y without division by w.
QVector2D ToScreen(const QMatrix4x4& matrix, const QVector3D& point)
{
    const QVector4D mapped = matrix * QVector4D(point, 1.0f);
    return QVector2D(mapped.x(), mapped.y());
}

// One candidate edge of the rectangle search: its model points and its distance to the point.
struct Edge
{
    QVector3D a;
    QVector3D b;
    double distance = -1;
};

// Walks the edge pairs along one axis (0 x for horizontal edges, 1 y for vertical ones) and keeps
// the nearest edge on either side of the point whose extent strictly contains the point.
void NearestEdges(const QVector<QVector3D>& pairs, int axis, const QMatrix4x4& pvm, const QVector2D& point,
                  std::optional<Edge>& positive, std::optional<Edge>& negative)
{
    // Points 2k and 2k+1 form one edge, so the walk steps by two, and a trailing point without a
    // partner is ignored.
    for (int i = 0; i + 1 < pairs.size(); i += 2) {
        QVector3D a = pairs.at(i);
        QVector3D b = pairs.at(i + 1);
        QVector2D s = ToScreen(pvm, a);
        QVector2D t = ToScreen(pvm, b);
        // Each edge is turned to run from its smaller to its larger coordinate along the axis. The
        // containment test below needs that order, and the sign of the side is only comparable
        // between edges that share one direction. The model points are swapped along with the
        // screen points so that the stored edge keeps the same direction.
        if (s[axis] > t[axis]) {
            std::swap(s, t);
            std::swap(a, b);
        }
        double side = 0;
        XInfo scratch;
        // An edge for which no side can be found is skipped. Its message goes into a scratch
        // object, so a rejected candidate leaves no trace in the caller's info.
        if (!XGeometricTool::GetSide(s, t, point, side, scratch, 6))
            continue;
        const double d = XGeometricTool::GetPointToLineDistance(s, t, point);
        // The ends themselves do not count: for an edge from 10 to 50 along the axis, a point at
        // 30 passes, while 10 and 50 are rejected.
        if (!(s[axis] < point[axis] && point[axis] < t[axis]))
            continue;
        // A side of exactly zero falls to the negative slot.
        std::optional<Edge>& candidate = side > 0 ? positive : negative;
        // With distances arriving as 8, 5, 5, the first 5 replaces the 8 and the second changes
        // nothing, so ties go to the earlier edge. A stored distance of 0 is never replaced.
        if (!candidate || (candidate->distance > 0 && candidate->distance > d))
            candidate = Edge{a, b, d};
    }
}

// The crossing counts only if it lies on both segments. Two edges whose extended lines meet
// outside either segment do not form a corner.
bool Intersect(const Edge& first, const Edge& second, QVector3D& point)
{
    bool onFirst = false;
    bool onSecond = false;
    return XGeometricTool::IsLineIntersect3D(first.a, first.b, second.a, second.b, point, onFirst, onSecond, 2)
        && onFirst && onSecond;
}

// The first entity of the list whose outline, mapped to the screen, holds the point.
template <typename Entity, typename Outline>
Entity* FindByPoint(const QVector<XBaseEntity*>& subs, const QVector2D& point, const QMatrix4x4& matrix, Outline outline)
{
    // List order decides between overlapping outlines: the search stops at the first hit, not at
    // the smallest or nearest entity.
    for (XBaseEntity* sub : subs) {
        auto* entity = qobject_cast<Entity*>(sub);
        if (!entity)
            continue;
        QVector<QVector2D> polygon;
        for (const QVector3D& corner : outline(entity))
            polygon.append(ToScreen(matrix, corner));
        if (XGeometricTool::GetPointInPolygonByCv(polygon, point, 2))
            return entity;
    }
    return nullptr;
}

} // namespace

// Gathers the items of the sub-entities in list order, leaving out deleted and hidden ones. The
// result is all or nothing: the output lists are touched only after each sub-entity has succeeded,
// and from then on the caller holds the items.
bool XWindowTypeEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                                         QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    QVector<XOpenglVerticesItem*> allVertices;
    QVector<XOpenglTexturesItem*> allTextures;
    // Items gathered so far are freed when a later sub-entity fails: nobody else holds them.
    auto discard = [&] {
        qDeleteAll(allVertices);
        qDeleteAll(allTextures);
    };
    const int count = subs_.size();
    for (int i = 0; i < count; ++i) {
        auto* drawable = qobject_cast<XOpenglBaseEntity*>(subs_.at(i));
        if (!drawable || drawable->GetIsDelEntityState() || hiddenSubIds_.contains(drawable->GetId()))
            continue;
        QVector<XOpenglVerticesItem*> v;
        QVector<XOpenglTexturesItem*> t;
        if (!drawable->GetOpenglVerticesAndTexturesList(param, v, t, info)) {
            // The failing call may already have filled these two lists. They have not been merged
            // into the gathered ones yet, so discard() would miss them.
            qDeleteAll(v);
            qDeleteAll(t);
            discard();
            return false;
        }
        if (auto* material = qobject_cast<qav::core::XOpenglMaterialBaseEntity*>(drawable)) {
            for (qav::entity::produce::XSemiFinishedEntity* good : goods_) {
                if (good->GetId() != material->GetSemiFinishedId())
                    continue;
                // When the semi-finished entity with the matching id has its material locked, the
                // items are handed to it as owner. Without the lock they keep the owner they came
                // with. The search ends at the first matching id either way.
                if (good->GetIsMaterialLocking()) {
                    for (XOpenglVerticesItem* item : v)
                        item->SetOwnerEntity(good);
                    for (XOpenglTexturesItem* item : t)
                        item->SetOwnerEntity(good);
                }
                break;
            }
        }
        allVertices += v;
        allTextures += t;
    }
    vertices += allVertices;
    textures += allTextures;
    return true;
}

// Merges the boxes of the drawable sub-entities axis by axis. Boxes (0,0,0)-(10,5,1) and
// (-2,1,0)-(4,8,1) give (-2,0,0)-(10,8,1). With nothing drawable, min and max keep the caller's
// values and the result is still true.
bool XWindowTypeEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    bool first = true;
    for (XBaseEntity* sub : GetSubList(true, false)) {
        auto* drawable = qobject_cast<XOpenglBaseEntity*>(sub);
        if (!drawable)
            continue;
        QVector3D low;
        QVector3D high;
        drawable->GetOpenglMinAndMax(param, low, high, info);
        // The first box is assigned, not merged, because whatever the caller passed in min and max
        // must not widen the bounds.
        if (first) {
            min = low;
            max = high;
            first = false;
            continue;
        }
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], low[axis]);
            max[axis] = std::max(max[axis], high[axis]);
        }
    }
    return true;
}

// The first sub-entity that reports success ends the walk, so later ones are not asked and list
// order sets the priority.
bool XWindowTypeEntity::GetCatchData(XOpenglParam* param, qav::core::XCatchData* data)
{
    for (XBaseEntity* sub : subs_) {
        auto* drawable = qobject_cast<XOpenglBaseEntity*>(sub);
        if (drawable && !drawable->GetIsDelEntityState() && drawable->GetCatchData(param, data))
            return true;
    }
    return false;
}

// Sub-entities that are not drawable are passed over, and the first one that fails ends the walk
// with false.
bool XWindowTypeEntity::GetStretchingVerticesItem(XOpenglParam* param, QVector<XOpenglVerticesItem*>& items,
                                                  XInfo& info)
{
    for (XBaseEntity* sub : GetSubList(false, false)) {
        auto* drawable = qobject_cast<XOpenglBaseEntity*>(sub);
        if (drawable && !drawable->GetStretchingVerticesItem(param, items, info))
            return false;
    }
    return true;
}

// Writes the same nine view values that SetOpenglParam reads back. A value added to one of the two
// must be added to the other, or it is lost on a round trip.
void XWindowTypeEntity::GetOpenglParam(XOpenglParam* param) const
{
    if (!param)
        return;
    param->showType = showType_;
    param->xAngle = xAngle_;
    param->yAngle = yAngle_;
    param->isOrtho = isOrtho_;
    param->scale = scale_;
    param->xTranslation = xTranslation_;
    param->yTranslation = yTranslation_;
    param->luminance = float(luminance_);
    param->contrast = contrast_;
}

void XWindowTypeEntity::SetOpenglParam(const XOpenglParam* param)
{
    if (!param)
        return;
    showType_ = param->showType; // the view's mode is not an edit of the design
    SetXAngle(param->xAngle);
    SetYAngle(param->yAngle);
    SetIsOrtho(param->isOrtho);
    SetScale(param->scale);
    SetXTranslation(param->xTranslation);
    SetYTranslation(param->yTranslation);
    SetLuminance(double(param->luminance));
    SetContrast(param->contrast);
}

// Appends edges as flat point pairs, the layout NearestEdges walks. A rectangle gives two pairs to
// each list: with base (0,0), width 100 and height 50, level gets (0,0)-(100,0) and
// (0,50)-(100,50), vertical gets (0,0)-(0,50) and (100,0)-(100,50).
void XWindowTypeEntity::GetLevelAndVertical(QVector<QVector3D>& level, QVector<QVector3D>& vertical) const
{
    for (XBaseEntity* sub : subs_) {
        if (sub->GetIsDelEntityState())
            continue;
        if (auto* rect = qobject_cast<XRectangularEntity*>(sub)) {
            const QVector3D b = rect->GetBasePoint();
            const QVector3D w = rect->GetCommonWPoint();
            const QVector3D h = rect->GetCommonHPoint();
            const QVector3D d = rect->GetDiagonalPoint();
            level << b << w << h << d;
            vertical << b << h << w << d;
        } else if (auto* line = qobject_cast<XStraightLineEntity*>(sub)) {
            const QVector3D s = line->GetBasePoint();
            const QVector3D e = line->GetEndPoint();
            // A straight line joins a list only if it is parallel to an axis, and slanted ones are
            // left out. Its ends are put in ascending order: (50,80)-(50,20) is stored as (50,20),
            // (50,80).
            if (qFuzzyCompare(s.x(), e.x()))
                vertical << (s.y() <= e.y() ? s : e) << (s.y() <= e.y() ? e : s);
            else if (qFuzzyCompare(s.y(), e.y()))
                level << (s.x() <= e.x() ? s : e) << (s.x() <= e.x() ? e : s);
        }
    }
}

// Finds the cell enclosed by the nearest edges around the point. Edges are chosen on the screen,
// but the corners are computed from their model points, so the resulting size is in model units.
// The quadrilateral is changed only on success, and each failure adds the same message to info.
bool XWindowTypeEntity::GetRectByPoint(const QVector2D& point, const XOpenglParam* param,
                                       qav::core::XOpenglQuadrilateralBaseEntity& quadrilateral, XInfo& info)
{
    QVector<QVector3D> level;
    QVector<QVector3D> vertical;
    GetLevelAndVertical(level, vertical);
    // Four points are two edges, the least that can enclose the point from both sides in one
    // direction.
    if (param && level.size() >= 4 && vertical.size() >= 4) {
        const QMatrix4x4 pvm = param->GetPVMMatrix();
        std::optional<Edge> bottom, top, left, right;
        // The order of the last two arguments relies on a positive side meaning that the point
        // lies to the left of the edge's direction. A horizontal edge running towards larger x
        // then has the point above it and is the bottom. A vertical edge running towards larger y
        // has the point at smaller x and is the right one, hence right before left in the next
        // call.
        NearestEdges(level, 0, pvm, point, bottom, top);
        if (bottom && top)
            NearestEdges(vertical, 1, pvm, point, right, left);
        QVector3D c0, cw, ch, unused;
        // The four edges are checked first because the intersections dereference them. The top
        // right corner is tested only to confirm that the cell is closed; its position is not
        // needed, since base, width and height come from the other three.
        if (bottom && top && left && right && Intersect(*left, *bottom, c0) && Intersect(*top, *right, unused)
            && Intersect(*bottom, *right, cw) && Intersect(*left, *top, ch)) {
            quadrilateral.SetAngleX(0);
            quadrilateral.SetAngleY(0);
            quadrilateral.SetAngleZ(0);
            // Corners (0,0,0), (100,0,0) and (0,50,0) give base (0,0,0), W 100 and H 50.
            quadrilateral.SetBasePoint(c0);
            quadrilateral.SetW(XGeometricTool::GetDistance3D(c0, cw));
            quadrilateral.SetH(XGeometricTool::GetDistance3D(c0, ch));
            return true;
        }
    }
    info.Append(qav::core::XLanguageContentType(10281));
    return false;
}

XPolylineEntity* XWindowTypeEntity::GetPolylineEntityByPoint(const QVector2D& point, const QMatrix4x4& matrix)
{
    return FindByPoint<XPolylineEntity>(GetSubList(false, false), point, matrix, [](XPolylineEntity* polyline) {
        QVector<QVector3D> outline;
        polyline->GetPointByPolyline(outline);
        return outline;
    });
}

// Returns null when no rectangle holds the point. The matrix must map model points into the same
// space as the point.
XRectangularEntity* XWindowTypeEntity::GetRectEntityByPoint(const QVector2D& point, const QMatrix4x4& matrix)
{
    return FindByPoint<XRectangularEntity>(GetSubList(false, false), point, matrix, [](XRectangularEntity* rect) {
        // The corners follow the perimeter: base, H, diagonal, W. Swapping the last two would make
        // the outline cross itself, and the polygon test would then miss parts of the rectangle.
        return QVector<QVector3D>{rect->GetBasePoint(), rect->GetCommonHPoint(), rect->GetDiagonalPoint(),
                                  rect->GetCommonWPoint()};
    });
}

// This entity's own tool comes first, followed by those of the nested models, depth first. The
// pointers are borrowed from their entities, so the caller must not delete them.
QList<qav::core::XAnimationFunctionTool*> XWindowTypeEntity::GetAnimationFunctionToolList()
{
    QList<qav::core::XAnimationFunctionTool*> tools{animationTool_.get()};
    for (XBaseEntity* sub : GetSubList(false, false)) {
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        if (nested && nested->GetSubWindowTypeEntity())
            tools += nested->GetSubWindowTypeEntity()->GetAnimationFunctionToolList();
    }
    return tools;
}

// Sets the flag here and passes it down through each nested model, so the whole tree reached this
// way shares one state.
void XWindowTypeEntity::SetIsStartAnimation(bool value)
{
    isStartAnimation_ = value;
    for (XBaseEntity* sub : GetSubList(false, false)) {
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        if (nested && nested->GetSubWindowTypeEntity())
            nested->GetSubWindowTypeEntity()->SetIsStartAnimation(value);
    }
}

void XWindowTypeEntity::SetAnimationFunctionFrame(int frame)
{
    for (XBaseEntity* sub : subs_) {
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        if (nested && nested->GetSubWindowTypeEntity())
            nested->GetSubWindowTypeEntity()->SetAnimationFunctionFrame(frame);
    }
}

} // namespace qav::entity::doorwindow
