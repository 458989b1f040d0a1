// Drawing of a polyline: the outline, the dimension runs whose texts edit the window type, the
// region fills, the placement of the top outline and the separators; bounds and tag lists.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QMap>
#include <cmath>
#include <memory>

namespace qav::entity::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOpenglParam;
using qav::core::XOpenglTexturesItem;
using qav::core::XOpenglVerticesItem;

namespace {

// Coordinates less than this far apart count as one dimension stop. The same limit decides whether
// a separator is upright.
constexpr double kSame = 0.01;

// Null counts as not live, so list entries can be passed without a check of their own.
bool IsLive(const XBaseEntity* e) { return e && !e->GetIsDelEntityState(); }

void AddUnique(QList<double>& values, double v)
{
    for (double known : values)
        if (std::fabs(known - v) < kSame)
            return;
    values.append(v);
}

// Ids by coordinate; a coordinate within 0.01 of a known key joins that key (first in key order).
using XIdsByCoordinate = QMap<double, QStringList>;

// A linear scan, because QMap's own lookup compares doubles exactly and would miss a key that
// differs only by rounding.
XIdsByCoordinate::iterator FindKey(XIdsByCoordinate& map, double key)
{
    for (auto it = map.begin(); it != map.end(); ++it)
        if (std::fabs(it.key() - key) < kSame)
            return it;
    return map.end();
}

// The key stays that of the first id stored there; later ids join its list in the order they
// arrive.
void AddId(XIdsByCoordinate& map, double key, const QString& id)
{
    auto it = FindKey(map, key);
    if (it == map.end())
        it = map.insert(key, QStringList());
    it.value().append(id);
}

// A stop without ids gives an empty list, and the lookup adds no key to the map.
QStringList IdsAt(XIdsByCoordinate& map, double key)
{
    const auto it = FindKey(map, key);
    return it == map.end() ? QStringList() : it.value();
}

// For items that have not yet been handed to the caller. Clearing the list after the delete keeps
// dangling pointers from being appended or deleted a second time.
template <typename T>
void Discard(QVector<T*>& items)
{
    qDeleteAll(items);
    items.clear();
}

} // namespace

// ---- dimension stops

void XPolylineEntity::GetHVPoint(XOpenglParam* param, QVector<HVPoint>& horizontal, QVector<HVPoint>& vertical)
{
    Q_UNUSED(param);
    // The lists hold the stops; the maps remember which points and separators lie at each one, so
    // that a dimension text can later name what it moves.
    QList<double> xs, ys;
    XIdsByCoordinate pointsByX, pointsByY, sepsByX, sepsByY;
    for (XPolylinePointEntity* p = GetRootPoint(); p; p = GetNextPoint(p)) {
        AddUnique(xs, p->GetX());
        AddUnique(ys, p->GetY());
        XPolylinePointEntity* next = GetNextPoint(p);
        // The last point has no successor, which also ends the loop, so its closing segment is
        // taken back to the first point.
        if (!next)
            next = GetRootPoint();
        // The arc's middle (with the arch height capped on a copy) is a stop of its own; the
        // point itself is left as it is: drawing never edits the model.
        if (std::fabs(p->GetArchHeight()) > 1e-12 && next && next != p) {
            // The middle gets no id in the maps. Its stop therefore carries empty id lists unless
            // a point or separator shares the coordinate.
            const QVector2D middle = GetMiddle(p, next);
            AddUnique(xs, middle.x());
            AddUnique(ys, middle.y());
        }
        AddId(pointsByX, p->GetX(), p->GetId());
        AddId(pointsByY, p->GetY(), p->GetId());
    }
    for (XPolylineSepEntity* sep : seps_) {
        if (!IsLive(sep))
            continue;
        // An upright separator makes a stop on x; one in any other direction, slanted ones
        // included, makes a stop at the y of its base point. Base x 500 with vx 500 gives the x
        // stop 500, while vx 900 gives a y stop instead.
        if (std::fabs(sep->GetX() - sep->GetVx()) < kSame) {
            AddUnique(xs, sep->GetX());
            AddId(sepsByX, sep->GetX(), sep->GetId());
        } else {
            AddUnique(ys, sep->GetY());
            AddId(sepsByY, sep->GetY(), sep->GetId());
        }
    }
    // Taking first() or last() of an empty list is not allowed, so the outputs stay as they were
    // when there are no stops on one axis.
    if (xs.isEmpty() || ys.isEmpty())
        return;
    // Sorting has to come before the extremes are read, and DrawRun relies on it too: it measures
    // between neighbours in the list.
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // The horizontal run is measured along the lowest y and the vertical run along the greatest x.
    const float ymin = float(ys.first()), xmax = float(xs.last());
    for (double x : xs)
        horizontal.append({QVector3D(float(x), ymin, 0), IdsAt(sepsByX, x), IdsAt(pointsByX, x)});
    for (double y : ys)
        vertical.append({QVector3D(xmax, float(y), 0), IdsAt(sepsByY, y), IdsAt(pointsByY, y)});
}

// ---- dimension runs

bool XPolylineEntity::DrawDimension(XOpenglParam* param, const HVPoint& from, const HVPoint& to, double offset,
                                    const QVariantMap& extra, QVector<XOpenglVerticesItem*>& vertices,
                                    QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    XTagLineEntity tag(GetWindowTypeId(), from.point, QVector2D(to.point.x(), to.point.y()), offset);
    tag.SetIsShow(GetIsShow());
    // Only whether the amount is zero is passed on: an amount of 5 becomes 1.
    tag.SetAmound(GetAmound() != 0 ? 1 : 0);
    QVector<XOpenglVerticesItem*> tagVertices;
    QVector<XOpenglTexturesItem*> tagTextures;
    // The tag fills lists of its own, so a failure can be undone here without touching what the
    // caller has already collected.
    if (!tag.GetOpenglVerticesAndTexturesList(param, tagVertices, tagTextures, info)) {
        Discard(tagVertices);
        Discard(tagTextures);
        return false;
    }
    // The tag is a local that ends with this call, so its items are assigned to the polyline,
    // which outlives it.
    for (XOpenglVerticesItem* item : tagVertices)
        item->SetCreateEntity(this);
    for (XOpenglTexturesItem* item : tagTextures) {
        item->SetCreateEntity(this);
        // The text carries the length as drawn, followed by the entries DrawRun prepared for this
        // dimension.
        item->AppendExtraParam(QStringLiteral("value"), tag.GetLength());
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            item->AppendExtraParam(it.key(), it.value());
    }
    vertices += tagVertices;
    textures += tagTextures;
    return true;
}

// The overall dimension (further out when partial ones stand beside it) and one partial
// dimension per gap; each text names the stop that moves when its value is typed over.
bool XPolylineEntity::DrawRun(XOpenglParam* param, const QVector<HVPoint>& run, bool horizontal,
                              QVector<XOpenglVerticesItem*>& vertices, QVector<XOpenglTexturesItem*>& textures,
                              XInfo& info)
{
    const int n = run.size();
    // An empty run is a success: the drawing method clears a run to hide its dimensions.
    if (n < 1)
        return true;
    const double d = param->tagDefaultOffset;
    // The model's parameters the drawn sizes come from: a size typed over a text changes them from
    // these, also when the model has been evaluated again since without being drawn.
    QVariantMap drawnParams;
    // Without a window type the map stays empty and the dimensions are still drawn. Deleted
    // parameters and those without an evaluated value are left out.
    if (XWindowTypeEntity* windowType = GetWindowTypeEntity()) {
        const QHash<QString, QVariant>& table = windowType->GetFormulaParamHash();
        for (const XWindowTypeParamEntity* own : windowType->GetParamList()) {
            if (IsLive(own) && table.contains(own->GetName()))
                drawnParams.insert(own->GetName(), table.value(own->GetName()));
        }
    }
    const auto extra = [horizontal, &drawnParams](bool last, const HVPoint& stop) {
        return QVariantMap{{QStringLiteral("hOrV"), horizontal},
                           {QStringLiteral("lastId"), last},
                           {QStringLiteral("sepIdList"), stop.sepIdList},
                           {QStringLiteral("pointIdList"), stop.pointIdList},
                           {QStringLiteral("drawnParams"), drawnParams}};
    };
    // With more than two stops the overall dimension moves out to 2 * d, clear of the partial ones
    // at d. It names the far end as the stop to move.
    if (!DrawDimension(param, run.first(), run.last(), n <= 2 ? d : 2 * d, extra(false, run.last()), vertices,
                       textures, info))
        return false;
    for (int i = 0; i + 1 < n; ++i) {
        // The last gap names its near stop, the others their far stop. For stops 0, 400 and 1000,
        // the gap 0 to 400 names 400, and the gap 400 to 1000 also names 400 with lastId set; 1000
        // is named by the overall dimension.
        const bool last = i == n - 2;
        if (!DrawDimension(param, run[i], run[i + 1], d, extra(last, last ? run[i] : run[i + 1]), vertices, textures,
                           info))
            return false;
    }
    return true;
}

// ---- drawing

bool XPolylineEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                                       QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    if (!param)
        return false;
    // The region fills further down read the region tree, so a pending rebuild has to run first.
    // An open polyline skips it.
    if (updateNeeded_ && isClose_) {
        InitFramePostRegion(info);
        if (!info.GetIsFunResult())
            return false;
    }
    info.SetIsFunResult(false);
    QVector<QVector2D> outline;
    if (!GetPointByLine(GetPointVector(), outline, info) || outline.size() < 2)
        return false;
    QColor color = param->borderColor;
    // A hidden polyline, or one with an amount below 1, draws nothing and still succeeds, unless
    // hidden items are to be shown; then it is drawn with the hidden alpha.
    if (!GetIsShow() || GetAmound() < 1) {
        if (!param->isShowHidden)
            return true;
        color.setAlpha(param->hiddenAlpha);
    }
    // Highlighting comes after the hidden case and replaces the whole colour, its alpha included.
    if (param->isHighlight)
        color = param->highlightColor;
    // A line loop joins the last vertex to the first by itself, so a closed outline needs no
    // repeated point.
    auto* item = new XOpenglVerticesItem(isClose_ ? qav::core::LineLoop : qav::core::LineStrip, color, this);
    item->SetLineWidth(float(param->isHighlight ? param->highlightLineWidth : param->lineWidth));
    item->AppendVertices(outline, 0.0f);
    // Everything is gathered locally first: a failing dimension can then be discarded whole, and
    // the placement below moves only this polyline's items.
    QVector<XOpenglVerticesItem*> local{item};
    QVector<XOpenglTexturesItem*> localTextures;
    if (isDrawTag_) {
        QVector<HVPoint> horizontal, vertical;
        GetHVPoint(param, horizontal, vertical);
        if (!isShowHTag_)
            horizontal.clear();
        if (!isShowVTag_)
            vertical.clear();
        if (!DrawRun(param, vertical, false, local, localTextures, info) ||
            !DrawRun(param, horizontal, true, local, localTextures, info)) {
            Discard(local);
            Discard(localTextures);
            return false;
        }
    }
    QVector<XOpenglVerticesItem*> vertexCopies;
    QVector<XOpenglTexturesItem*> textureCopies;
    // The copies are made from the outline and dimensions alone, since the region fills are not in
    // the lists yet.
    GetOffsetVerticesAndTexturesList(local, vertexCopies, localTextures, textureCopies);
    local += vertexCopies;
    localTextures += textureCopies;
    // The fills join the local lists before the placement so that they move together with the
    // outline.
    GetOpenglVerticesByRegion(param, this, local, localTextures);
    // A nested region is placed by the transform of its topmost polyline, not by its own.
    XPolylineEntity* top = this;
    while (top->GetParentRegion())
        top = top->GetParentRegion();
    // The transform must run on the local lists: the caller's lists may already hold items of
    // other entities, which would be moved as well.
    top->GetCoordTransform(local);
    top->GetCoordTransform(localTextures);
    // From here the items belong to the caller's lists; a separator that fails below withdraws
    // only the separators' items.
    vertices += local;
    textures += localTextures;

    // Separator items are collected apart and added after the placement, so the transform above is
    // not applied to them here.
    QVector<XOpenglVerticesItem*> sepVertices;
    QVector<XOpenglTexturesItem*> sepTextures;
    for (XPolylineSepEntity* sep : seps_) {
        if (IsLive(sep) && !sep->GetOpenglVerticesAndTexturesList(param, sepVertices, sepTextures, info)) {
            Discard(sepVertices);
            Discard(sepTextures);
            return false;
        }
    }
    vertices += sepVertices;
    textures += sepTextures;
    info.SetIsFunResult(true);
    return true;
}

// ---- region fills

XInfo XPolylineEntity::GetOpenglVerticesByRegion(XOpenglParam* param, XPolylineEntity* region,
                                                 QVector<XOpenglVerticesItem*>& vertices,
                                                 QVector<XOpenglTexturesItem*>& textures)
{
    XInfo result;
    result.SetIsFunResult(true);
    if (!region)
        return result;
    // Splitting an empty string would give one empty entry instead of none, and the region would
    // then seem to have a type code.
    const QStringList codes = region->GetRegionType().isEmpty() ? QStringList()
                                                                : region->GetRegionType().split(QLatin1Char(','));
    const int showType = region->GetRegionShowType();
    const bool picture = region->GetRegionIsShow() && !codes.isEmpty();
    bool colour = false;
    // Sub regions are filled before their parent, and the first failure ends the recursion. A
    // parent can still show a picture, but the colour fill is kept for regions without sub
    // regions.
    if (!region->GetSubRegionVector().isEmpty()) {
        for (XPolylineEntity* sub : region->GetSubRegionVector()) {
            const XInfo subResult = GetOpenglVerticesByRegion(param, sub, vertices, textures);
            if (!subResult.GetIsFunResult())
                return subResult;
        }
    } else {
        colour = param && param->isShowHidden;
    }
    if (!picture && !colour)
        return result;
    QVector<QVector2D> p;
    // Two points or fewer enclose no area, so there is nothing to fill.
    if (!GetPointByLine(region->GetRegionPointList(), p, result) || p.size() <= 2)
        return result;
    result.SetIsFunResult(true);
    if (picture) {
        QVector<QVector3D> corners;
        QVector<QVector2D> texture;
        if (showType == 0) {
            // Show type 0 stretches the picture over the bounding box. The corners run round the
            // box from its lowest point, and the texture coordinates below keep that order.
            QVector2D lo, hi;
            XGeometricTool::GetMinAndMaxPoint(p, lo, hi, true);
            corners = {QVector3D(lo.x(), lo.y(), 0), QVector3D(hi.x(), lo.y(), 0), QVector3D(hi.x(), hi.y(), 0),
                       QVector3D(lo.x(), hi.y(), 0)};
            QVector<QVector3D> flat;
            const XInfo plane = XGeometricTool::SpacePolylineToXOYPlane(corners, 0, flat);
            if (!plane.GetIsFunResult())
                return plane;
            float w = 0, h = 0;
            for (const QVector3D& f : flat) {
                w = std::max(w, f.x());
                h = std::max(h, f.y());
            }
            // Besides skipping tiny regions, this keeps the divisions below from dividing by zero.
            // It counts as a success.
            if (w < 1 || h < 1) {
                result.Append(QStringLiteral("小于1个空间单位的区域不填充纹理"));
                result.SetIsFunResult(true);
                return result;
            }
            // The vertical coordinate is flipped because image rows run downwards. In a 600 by 400
            // box flattened to start at the origin, (0, 0) gets (0, 1) and (600, 400) gets (1, 0).
            for (const QVector3D& f : flat)
                texture.append(QVector2D(f.x() / w, 1 - f.y() / h));
        } else if (showType == 1) {
            // Show type 1 passes the outline itself; AppendRegionPictures turns it into a
            // rectangle of the picture's scaled size, which is why the four texture coordinates
            // are fixed.
            for (const QVector2D& q : p)
                corners.append(QVector3D(q, 0));
            texture = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        } else {
            // An unknown type leaves the corners empty, so the picture is left out but a colour
            // fill can still follow.
            X_LOG_INFO << QStringLiteral("不支持的显示类型:") + QString::number(showType);
        }
        if (!corners.isEmpty()) {
            AppendRegionPictures(region, corners, texture, codes, textures, result);
            if (!result.GetIsFunResult())
                return result;
        }
    }
    if (colour) {
        // A concave outline cannot in general be drawn as one triangle fan, so it is split into
        // several. Each fan holds indices into p and becomes an item of its own.
        QVector<QVector<int>> fans;
        XGeometricTool::GetTriangleFanByPolyline(p, fans, result);
        if (result.GetIsFunResult()) {
            for (const QVector<int>& fan : fans) {
                auto* item = new XOpenglVerticesItem(qav::core::TriangleFan, region->GetRegionColor(), region);
                for (int k : fan)
                    item->AppendVertices(QVector3D(p[k], 0));
                vertices.append(item);
            }
        }
    }
    return result;
}

// Two quads per matching region type with a picture: one per side.
void XPolylineEntity::AppendRegionPictures(XPolylineEntity* region, const QVector<QVector3D>& corners,
                                           const QVector<QVector2D>& texture, const QStringList& codes,
                                           QVector<XOpenglTexturesItem*>& textures, XInfo& result)
{
    XPolylineEntity* top = this;
    while (top->GetParentRegion())
        top = top->GetParentRegion();
    XWindowTypeEntity* windowType = top->GetWindowTypeEntity();
    qav::entity::customer::XEnterpriseEntity* enterprise = windowType ? windowType->GetParentByEnterprise() : nullptr;
    // Without a window type or enterprise there are no region types to look up; the region simply
    // stays without a picture.
    if (!enterprise)
        return;
    for (XPolylineRegionTypeEntity* type : enterprise->GetRegionTypeList()) {
        if (!type || !codes.contains(type->GetCode()) || type->GetImage().isNull())
            continue;
        // Each type starts again from the original corners, because the rectangle depends on its
        // own image: 200 by 100 pixels at scale 0.5 give 100 by 50.
        QVector<QVector3D> q = corners;
        if (region->GetRegionShowType() == 1) {
            const double s = region->GetRegionPixelScale();
            q.clear();
            const XInfo rect = XGeometricTool::SpacePolylineCreateRect(
                corners, 0, type->GetImage().width() * s, type->GetImage().height() * s, region->GetRegionPixelX(),
                region->GetRegionPixelY(), q);
            // The loops below read exactly the indices 0 to 3, so fewer than four corners is a
            // failure even when the call itself reported success.
            if (!rect.GetIsFunResult() || q.size() < 4) {
                result = rect;
                result.SetIsFunResult(false);
                return;
            }
        }
        auto* front = new XOpenglTexturesItem(type->GetImage(), region);
        auto* back = new XOpenglTexturesItem(type->GetImage(), region);
        for (int k : {0, 1, 2, 3})
            front->AppendVertices(q[k], texture[k], 0);
        // The back quad uses the same pairs of corner and texture coordinate but runs round the
        // other way, so it faces the opposite side.
        for (int k : {1, 0, 3, 2})
            back->AppendVertices(q[k], texture[k], 0);
        textures << front << back;
    }
}

// ---- bounds and tags

bool XPolylineEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(info);
    if (GetPointCount() == 0) {
        min = max = QVector3D(0, 0, 0);
        return true;
    }
    // The first live point starts the box. Starting from zero would stretch the box to the origin
    // for a polyline lying away from it.
    bool first = true;
    for (XPolylinePointEntity* p : points_) {
        if (!IsLive(p))
            continue;
        const QVector3D placed = GetCoordTransform(p->GetBasePoint2D());
        if (first) {
            min = max = placed;
            first = false;
            continue;
        }
        min = QVector3D(std::min(min.x(), placed.x()), std::min(min.y(), placed.y()), std::min(min.z(), placed.z()));
        max = QVector3D(std::max(max.x(), placed.x()), std::max(max.y(), placed.y()), std::max(max.z(), placed.z()));
    }
    return true;
}

// The tags are created anew on each call and no pointer to them is kept here.
QList<XBaseEntity*> XPolylineEntity::GetTagEntityList()
{
    QList<XBaseEntity*> tags;
    XPolylinePointEntity* root = GetRootPoint();
    for (XPolylinePointEntity* p = root; p; p = GetNextPoint(p)) {
        XPolylinePointEntity* next = GetNextPoint(p);
        if (!next)
            next = root;
        // An arc needs a second, different point to have a centre; a lone point has itself as its
        // successor.
        if (p->GetIsArc() && next != p) {
            double r = 0.0;
            const QVector2D c = p->GetCenter(next, true, r);
            const double a1 = XGeometricTool::GetAngle(c, p->GetBasePoint2D());
            const double a2 = XGeometricTool::GetAngle(c, next->GetBasePoint2D());
            auto* tag = new XTagRadiusEntity(QString(), XTRT_RADIUS);
            tag->SetBasePoint(GetCoordTransform(c));
            tag->SetR(r);
            tag->SetAngleT((a2 - a1) * 0.5 + a1);
            tags.append(tag);
        } else {
            tags.append(new XTagLineEntity(QString(), p->GetBasePoint(), next->GetBasePoint2D(), 200));
        }
    }
    return tags;
}

} // namespace qav::entity::doorwindow
