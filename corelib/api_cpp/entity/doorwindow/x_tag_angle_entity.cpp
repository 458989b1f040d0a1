// The angle or arc length dimension between two directions from a vertex.
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_draw_style.h"
#include "api_cpp/service/doorwindow/x_tag_angle_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XEntityProperty;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOpenglParam;
using qav::core::XOpenglTexturesItem;
using qav::core::XOpenglVerticesItem;

namespace {

// Into [0, 360): the arc and the label then agree on what is measured.
double Normalised(double degrees)
{
    // fmod keeps the sign of its input, hence the added turn and the second fmod: -90 becomes 270,
    // and 725 becomes 5 by way of 365.
    const double a = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    return a >= 360.0 ? 0.0 : a;
}

// Lifts a point of the dimension's own plane to z = 0; GetCoordTransform moves it into place
// later.
QVector3D At(const QVector2D& p) { return QVector3D(p.x(), p.y(), 0.0f); }

// The points go in unchanged, and their order matters: in a triangle fan the first one is shared
// by all triangles.
XOpenglVerticesItem* Fan(const QList<QVector3D>& points, const QColor& color, qav::core::XOpenglBaseEntity* owner)
{
    auto* item = new XOpenglVerticesItem(qav::core::TriangleFan, color, owner);
    item->AppendVertices(points.toVector());
    return item;
}

} // namespace

XTagAngleEntity::XTagAngleEntity() : XTagAngleEntity(qav::core::NULL_STRING, XTAT_ANGLE) {}

XTagAngleEntity::XTagAngleEntity(const QString& windowTypeId, XTagAngleType type) : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(1062);
    SetType(int(type));
}

// The fields are copied as they stand, without the setters, so angles outside one turn survive the
// copy.
XTagAngleEntity::XTagAngleEntity(const XTagAngleEntity& other)
    : XOpenglBaseEntity(other), ba_(other.ba_), ea_(other.ea_), type_(other.type_), o_(other.o_)
{
    SetEntityName(1062);
}

XTagAngleEntity::~XTagAngleEntity() = default;

XTagAngleEntity* XTagAngleEntity::Clone() { return new XTagAngleEntity(*this); }

XTagAngleEntity& XTagAngleEntity::SetBa(double value)
{
    // The angle is not wrapped here. Drawing does that on use, so the property can keep -90 while
    // the arc starts at 270.
    SetColumnValue(ba_, "ba", value);
    return *this;
}

XTagAngleEntity& XTagAngleEntity::SetEa(double value)
{
    SetColumnValue(ea_, "ea", value);
    return *this;
}

XTagAngleEntity& XTagAngleEntity::SetType(int value)
{
    SetColumnValue(type_, "type", value);
    return *this;
}

XTagAngleEntity& XTagAngleEntity::SetO(double value)
{
    SetColumnValue(o_, "o", value);
    return *this;
}

// The result is the sweep from ba to ea in degrees, not a surface; the label and its position both
// build on it.
double XTagAngleEntity::GetArea() const { return XGeometricTool::GetAngleIncluded(ba_, ea_); }

QString XTagAngleEntity::GetLabel(int decimals) const
{
    const double sweep = GetArea();
    // Degrees become a length along the arc: a sweep of 90 with o = 100 gives 90 * pi * 100 / 180,
    // about 157.08. The absolute value keeps the text positive for a negative o.
    if (type_ == XTAT_ARC_LENGTH)
        return QStringLiteral("⌒") + qav::core::XFormatTool::FormatDouble(std::fabs(sweep * M_PI * o_ / 180.0), decimals);
    const QString text = QStringLiteral("∠") + qav::core::XFormatTool::FormatDouble(sweep, decimals);
    // The degree sign belongs to the plain angle type alone; other types reaching this line show
    // the bare number after the angle sign.
    return type_ == XTAT_ANGLE ? text + QStringLiteral("°") : text;
}

bool XTagAngleEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XTagAngleService::GetService().Save(this, false, info);
}

bool XTagAngleEntity::GetArcPoints(int count, QVector<QVector2D>& points, XInfo& info) const
{
    // The arc is centred on the local origin, with o_ as its radius. Success is reported through
    // info, so that is what the method returns.
    XGeometricTool::GetArcPointList(o_, Normalised(ba_), Normalised(ea_), QVector2D(0, 0), count, points, info);
    return info.GetIsFunResult();
}

bool XTagAngleEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                                       QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    XTagDrawStyle style;
    if (!XTagDrawStyle::Make(*this, param, style))
        return true;
    QVector<QVector2D> arc;
    // This comes before any item is created, so a failure has nothing to release. The code below
    // also relies on the arc having a first and a last point.
    if (!GetArcPoints(XOpenglParam::ArcAccuracy, arc, info))
        return false;
    const QVector2D o(0, 0);
    QVector<XOpenglVerticesItem*> local;
    auto* vertex = new XOpenglVerticesItem(qav::core::Points, style.lineColor, this);
    vertex->AppendVertices(0, 0, 0);
    auto* strip = new XOpenglVerticesItem(qav::core::LineStrip, style.lineColor, this);
    strip->AppendVertices(arc, 0.0f);
    auto* lines = new XOpenglVerticesItem(qav::core::Lines, style.lineColor, this);
    for (XOpenglVerticesItem* item : {vertex, strip, lines})
        item->SetLineWidth(style.lineWidth);
    local << vertex << strip;
    // The side lines run past the arc by the extension: with o = 100 and an extension of 10 they
    // end 110 from the vertex.
    const double reach = std::fabs(o_) + param->tagExtendLength;
    // One item collects both side lines, as each pair of vertices in Lines mode is a separate
    // segment.
    for (const QVector2D& end : {arc.first(), arc.last()}) {
        lines->AppendVertices(At(XGeometricTool::GetPointByLine(o, end, param->tagStartOffset)))
            ->AppendVertices(At(XGeometricTool::GetPointByLine(o, end, reach)));
    }
    // Ticks are added to the lines item, while cones become separate items in the local list.
    AppendArrows(param, arc, style.lineColor, local, lines, info);
    local.append(lines);

    QVector<XOpenglTexturesItem*> localTextures;
    AppendLabel(param, style.textColor, localTextures);
    QVector<XOpenglVerticesItem*> vertexCopies;
    QVector<XOpenglTexturesItem*> textureCopies;
    // Copies are made before the transform, so their offsets follow the dimension's own axes and
    // turn with it. Swapping these steps would make them run along the world axes.
    GetOffsetVerticesAndTexturesList(local, vertexCopies, localTextures, textureCopies);
    local += vertexCopies;
    localTextures += textureCopies;
    GetCoordTransform(local);
    GetCoordTransform(localTextures);
    vertices += local;
    textures += localTextures;
    // AppendArrows may give up on its cones without the drawing having failed, so success is set
    // explicitly at the end.
    info.SetIsFunResult(true);
    return true;
}

// Ticks across the arc's ends, or cones along it when the arc is long enough for them.
void XTagAngleEntity::AppendArrows(const XOpenglParam* param, const QVector<QVector2D>& arc, const QColor& color,
                                   QVector<XOpenglVerticesItem*>& local, XOpenglVerticesItem* lines, XInfo& info)
{
    const QVector3D o(0, 0, 0);
    const QVector3D f = At(arc.first());
    const QVector3D l = At(arc.last());
    if (param->tagArrowStyle != 0) {
        // Opposite angles at the two ends make the ticks mirror each other. Each runs from w to
        // the point 20 units on the other side, which centres it on the arc's end.
        for (const auto& end : {qMakePair(f, 135.0), qMakePair(l, -135.0)}) {
            const QVector3D w = XGeometricTool::GetPointByRotate3D(end.first, o, qav::core::XCA_Z, end.second, 20);
            lines->AppendVertices(w)->AppendVertices(XGeometricTool::GetPointByLine3D(end.first, w, -20));
        }
        return;
    }
    QVector2D a1, a2;
    // When no points for the cones can be found on the arc, the dimension is drawn without arrows.
    if (!XGeometricTool::GetArcDeviation(arc, param->tagArrowSize, a1, a2, info))
        return;
    for (const auto& end : {qMakePair(f, At(a1)), qMakePair(l, At(a2))}) {
        QList<QVector3D> base;
        // An arrow size of 10 gives a radius of 5. Side and base are separate fans because each
        // has its own first point, and an empty side leaves out both.
        const QList<QVector3D> side = XGeometricTool::CreateCone3D(param->tagArrowSize / 2.0, end.second, end.first, base);
        if (!side.isEmpty())
            local << Fan(side, color, this) << Fan(base, color, this);
    }
}

// The label across the bisector, beyond the arc by the text gap; a second quad for the back.
void XTagAngleEntity::AppendLabel(const XOpenglParam* param, const QColor& color,
                                  QVector<XOpenglTexturesItem*>& local)
{
    auto* front = new XOpenglTexturesItem(GetLabel(param->tagDecimals), param->tagFont, color, QColor(0, 0, 0, 0), this);
    // The back reuses the front's image, so the text is rendered only once.
    auto* back = new XOpenglTexturesItem(front->GetImage(), this);
    const double w = front->GetImageWidth() * param->tagTextScale;
    const double h = front->GetImageHeight() * param->tagTextScale;
    // Half the sweep is added to the start instead of averaging both angles: from 350 to 10 with a
    // sweep of 20 this gives 360, the true middle, whereas the average of 180 would put the label
    // on the opposite side.
    const double bisector = XGeometricTool::AngleToRadian(Normalised(ba_) + GetArea() / 2.0);
    const QVector3D d(float(std::cos(bisector)), float(std::sin(bisector)), 0.0f);
    // The direction turned by 90 degrees; it also has length 1, so half the width can be applied
    // to it directly.
    const QVector3D across(-d.y(), d.x(), 0.0f);
    const double near = std::fabs(o_) + param->tagTextGap;
    // i is the middle of the label's outer edge and j that of the inner one. With o = 100, a gap
    // of 5 and a height of 20 they lie 125 and 105 from the vertex.
    const QVector3D i = d * float(near + h);
    const QVector3D j = d * float(near);
    const QVector3D half = across * float(w / 2.0);
    const QVector3D m = i + half, n = i - half, p = j + half, q = j - half;
    front->AppendVertices(m, 0, 0, 0)->AppendVertices(p, 0, 1, 0)->AppendVertices(q, 1, 1, 0)->AppendVertices(n, 1, 0, 0);
    // The same corners in the opposite winding, with the horizontal texture coordinate swapped (m
    // has 0 in front and 1 here), so the text is not mirrored when seen from behind.
    back->AppendVertices(p, 1, 1, 0)->AppendVertices(m, 1, 0, 0)->AppendVertices(n, 0, 0, 0)->AppendVertices(q, 0, 1, 0);
    local << front << back;
}

bool XTagAngleEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    Q_UNUSED(param);
    QVector<QVector2D> arc;
    // Bounds make do with a count of 5 in place of the drawing's ArcAccuracy.
    if (!GetArcPoints(5, arc, info))
        return false;
    // The base point is already in world coordinates and goes in as it is, whereas the arc points
    // still have to be transformed.
    QVector<QVector3D> points{GetBasePoint()};
    GetCoordTransform(arc, points);
    XGeometricTool::GetMinAndMaxPoint(points, min, max, true);
    return true;
}

void XTagAngleEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglBaseEntity::GetEntityProperty(rows);
    // Shows the angles as stored, so values outside 0 to 360 appear here unwrapped.
    rows.append(FloatRow({101}, QStringLiteral("ba"), ba_));
    rows.append(FloatRow({102}, QStringLiteral("ea"), ea_));
    rows.append(FloatRow({518}, QStringLiteral("o"), o_));
}

} // namespace qav::entity::doorwindow
