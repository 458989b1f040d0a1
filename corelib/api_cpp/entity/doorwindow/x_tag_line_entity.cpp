// A linear dimension between two points: horizontal, vertical or aligned.
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_draw_style.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_tag_line_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QMatrix4x4>
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XCatchData;
using qav::core::XEntityProperty;
using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XOpenglParam;
using qav::core::XOpenglTexturesItem;
using qav::core::XOpenglVerticesItem;

namespace {

// Computes, draws and snaps one linear dimension from its stored vector (vx_, vy_), its offset o_
// and its type. GetPoint() is the hub: it fills sixteen indexed points in local coordinates
// through one of three helpers chosen by type, and drawing, bounds and snapping read them by
// index. Those readers apply GetCoordTransform() afterwards, so the helpers work without the tag's
// position. The index meanings are a contract between helpers and readers. The helpers use param
// unchecked, so the readers rule out null before calling GetPoint().
QVector2D Toward(const QVector2D& a, const QVector2D& b, double s) { return XGeometricTool::GetPointByLine(a, b, s); }

// p turned about c by the angle (degrees, counter-clockwise), in single precision.
QVector2D Turned(const QVector2D& p, const QVector2D& c, float degrees)
{
    // Qt multiplies each step on the right, so a point meets them in reverse: c is moved to the
    // origin, the turn is made, then c is moved back. For example (100, 0) turned about (0, 0) by
    // -90 gives (0, -100).
    QMatrix4x4 m;
    m.translate(c.x(), c.y());
    m.rotate(degrees, 0, 0, 1);
    m.translate(-c.x(), -c.y());
    return QVector2D(m.map(QVector3D(p, 0.0f)));
}

QVector3D At(const QVector2D& p) { return QVector3D(p.x(), p.y(), 0.0f); }

} // namespace

XTagLineEntity::XTagLineEntity() : XTagLineEntity(qav::core::NULL_STRING, QVector3D(0, 0, 0), XTLT_HORIZONTAL) {}

XTagLineEntity::XTagLineEntity(const QString& windowTypeId, const QVector3D& basePoint, XTagLineType type)
    : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(1061);
    SetBasePoint(basePoint);
    SetType(int(type));
}

// The end is stored relative to the base point, as the measured vector. Base (10, 20) and end (40,
// 60) give vx 30 and vy 40, hence a length of 50. The z of the base point plays no part in the
// vector.
XTagLineEntity::XTagLineEntity(const QString& windowTypeId, const QVector3D& basePoint, const QVector2D& end,
                               double offset)
    : XTagLineEntity(windowTypeId, basePoint, XTLT_ALIGNED)
{
    SetVx(double(end.x()) - basePoint.x());
    SetVy(double(end.y()) - basePoint.y());
    SetO(offset);
}

XTagLineEntity::XTagLineEntity(const XTagLineEntity& other)
    : XOpenglBaseEntity(other), vx_(other.vx_), vy_(other.vy_), o_(other.o_), type_(other.type_)
{
    SetEntityName(1061);
}

XTagLineEntity::~XTagLineEntity() = default;

XTagLineEntity* XTagLineEntity::Clone() { return new XTagLineEntity(*this); }

// Like the other setters here, it hands the field and its column name to SetColumnValue() and
// returns the tag so that calls can be chained. The name equals the Q_PROPERTY name in the header;
// keep the two alike when renaming.
XTagLineEntity& XTagLineEntity::SetVx(double value)
{
    SetColumnValue(vx_, "vx", value);
    return *this;
}

XTagLineEntity& XTagLineEntity::SetVy(double value)
{
    SetColumnValue(vy_, "vy", value);
    return *this;
}

XTagLineEntity& XTagLineEntity::SetO(double value)
{
    SetColumnValue(o_, "o", value);
    return *this;
}

XTagLineEntity& XTagLineEntity::SetType(int value)
{
    SetColumnValue(type_, "type", value);
    return *this;
}

// Takes the end relative to the base point, the same form that GetEndPoint() returns, and not the
// absolute end that the constructor accepts.
void XTagLineEntity::SetEndPoint(const QVector2D& end)
{
    SetVx(end.x());
    SetVy(end.y());
}

// The sign of vx_ and vy_ gives only the direction, so it is dropped here. The vector (-30, 40)
// measures 30 horizontally, 40 vertically and 50 aligned.
double XTagLineEntity::GetLength() const
{
    switch (type_) {
    case XTLT_HORIZONTAL: return std::fabs(vx_);
    case XTLT_VERTICAL: return std::fabs(vy_);
    case XTLT_ALIGNED: return std::hypot(vx_, vy_);
    default:
        X_LOG_INFO << QStringLiteral("在XTagLineEntity::GetLength中，不支持的标注类型");
        return 0.0;
    }
}

void XTagLineEntity::SetLength(double length)
{
    switch (type_) {
    case XTLT_HORIZONTAL: SetVx(length); break;
    case XTLT_VERTICAL: SetVy(length); break;
    case XTLT_ALIGNED: {
        // An aligned tag keeps its direction and only its distance changes: (30, 40) set to 100
        // becomes about (60, 80). A zero vector has no direction, so angle 0 is used. The new end
        // is worked out before either setter runs, because the angle depends on both old
        // components.
        const double deg = (vx_ == 0.0 && vy_ == 0.0) ? 0.0 : XGeometricTool::GetAngle(vx_, vy_);
        const QVector2D end = XGeometricTool::GetPointByLine(QVector2D(0, 0), deg, length);
        SetVx(end.x());
        SetVy(end.y());
        break;
    }
    default: X_LOG_INFO << QStringLiteral("在XTagLineEntity::SetLength中，不支持的标注类型"); break;
    }
}

bool XTagLineEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XTagLineService::GetService().Save(this, false, info);
}

// ---- construction points

QList<QVector2D> XTagLineEntity::GetPoint(const XOpenglParam* param, double w, double g) const
{
    // All sixteen slots exist from the start because the helpers assign by index. Slot 0 stays at
    // (0, 0), the base point in local coordinates, and slot 2 is the measured end. With an
    // unsupported type the remaining slots also stay at (0, 0).
    QList<QVector2D> p;
    for (int i = 0; i < 16; ++i)
        p.append(QVector2D(0, 0));
    p[2] = GetEndPoint();
    switch (type_) {
    case XTLT_HORIZONTAL: GetHorizontalPoints(param, w, g, p); break;
    case XTLT_VERTICAL: GetVerticalPoints(param, w, g, p); break;
    case XTLT_ALIGNED: GetAlignedPoints(param, w, g, p); break;
    default: GetLength(); break; // logs the unsupported type
    }
    return p;
}

// The dimension line runs from p[1] to p[3] at height o_, with extension lines p[4]-p[5] and
// p[6]-p[7], ticks p[8]-p[9] and p[10]-p[11], and the text box in p[12] to p[15]. The other two
// helpers fill the same slots with the same roles.
void XTagLineEntity::GetHorizontalPoints(const XOpenglParam* param, double w, double g, QList<QVector2D>& p) const
{
    const double c = param->tagStartOffset, d = param->tagExtendLength, f = param->tagTextGap;
    const double h = GetLength(), t = (h - w) / 2.0;
    const float v = float(param->tagArrowSize / 2.0);
    const QVector2D o(0, 0), e = GetEndPoint();
    p[1] = QVector2D(0, float(o_));
    p[3] = QVector2D(float(vx_), float(o_));
    p[4] = Toward(o, p[1], c);
    p[5] = Toward(o, p[1], std::fabs(o_) + d);
    p[6] = Toward(e, p[3], c);
    p[7] = QVector2D(p[6].x(), p[5].y());
    // p[7] took its height from p[5], which overshoots the line away from the base point. When the
    // line lies between the base point and the end, the second extension line arrives from the
    // other side and must overshoot the opposite way. With o_ 50, d 10 and vy_ 80, p[5] is at 60
    // and p[7] moves from 60 to 40.
    if (0 < o_ && o_ < vy_)
        p[7].setY(float(p[7].y() - 2 * d));
    else if (vy_ < o_ && o_ < 0)
        p[7].setY(float(p[7].y() + 2 * d));
    p[8] = p[1] - QVector2D(v, v);
    p[9] = p[1] + QVector2D(v, v);
    p[10] = p[3] - QVector2D(v, v);
    p[11] = p[3] + QVector2D(v, v);
    // Centres the text on the measured span, whichever way it runs. With length 100 and w 40, t is
    // 30, so the box covers 30 to 70, or -70 to -30 when vx_ is negative. Text wider than the span
    // makes t negative and sticks out equally at both ends.
    const double x0 = vx_ >= 0 ? t : -(h - t);
    const double y1 = o_ + f + g, y0 = y1 - g;
    p[12] = QVector2D(float(x0), float(y1));
    p[13] = QVector2D(float(x0), float(y0));
    p[14] = QVector2D(float(x0 + w), float(y0));
    p[15] = QVector2D(float(x0 + w), float(y1));
}

// The horizontal layout with the axes exchanged: o_ is now an x offset and the extension lines run
// sideways.
void XTagLineEntity::GetVerticalPoints(const XOpenglParam* param, double w, double g, QList<QVector2D>& p) const
{
    const double c = param->tagStartOffset, d = param->tagExtendLength, f = param->tagTextGap;
    const double h = GetLength(), t = (h - w) / 2.0;
    const float v = float(param->tagArrowSize / 2.0);
    const QVector2D o(0, 0), e = GetEndPoint();
    p[1] = QVector2D(float(o_), 0);
    p[3] = QVector2D(float(o_), float(vy_));
    p[4] = Toward(o, p[1], c);
    p[5] = Toward(o, p[1], std::fabs(o_) + d);
    p[6] = Toward(e, p[3], c);
    p[7] = QVector2D(p[5].x(), p[6].y());
    // The same overshoot correction as in GetHorizontalPoints(), here for a dimension line whose x
    // lies between the base point and the end.
    if (0 < o_ && o_ < vx_)
        p[7].setX(float(p[7].x() - 2 * d));
    else if (vx_ < o_ && o_ < 0)
        p[7].setX(float(p[7].x() + 2 * d));
    p[8] = p[1] + QVector2D(v, -v);
    p[9] = p[1] + QVector2D(-v, v);
    p[10] = p[3] + QVector2D(v, -v);
    p[11] = p[3] + QVector2D(-v, v);
    // The text stands left of the line and reads upwards: p[12] and p[15] at x0 are the top edge
    // of the label, p[13] and p[14] at x1 the bottom edge, f away from the line.
    const double x0 = o_ - f - g, x1 = x0 + g;
    const double y0 = vy_ >= 0 ? t : -(h - t);
    p[12] = QVector2D(float(x0), float(y0));
    p[13] = QVector2D(float(x1), float(y0));
    p[14] = QVector2D(float(x1), float(y0 + w));
    p[15] = QVector2D(float(x0), float(y0 + w));
}

void XTagLineEntity::GetAlignedPoints(const XOpenglParam* param, double w, double g, QList<QVector2D>& p) const
{
    const double c = param->tagStartOffset, e = param->tagArrowSize, f = param->tagTextGap;
    const double t = (GetLength() - w) / 2.0;
    const QVector2D o(0, 0), end = GetEndPoint();
    // The offset direction is the measured vector turned clockwise, so a positive o_ lies to the
    // right when looking from the base point to the end. For the end (100, 0) and o_ 50, p[1] is
    // (0, -50), whereas the horizontal type puts it at (0, 50).
    const QVector2D n = Turned(end, o, -90.0f);
    p[1] = Toward(o, n, o_);
    p[4] = Toward(o, p[1], c);
    p[5] = Toward(o, p[1], std::fabs(o_) + c);
    // Turning the base point counter-clockwise about the end gives the same side as n. For the end
    // (100, 0) this is (100, -100), so p[3] is (100, -50) and the dimension line stays parallel to
    // the measured one.
    const QVector2D n2 = Turned(o, end, 90.0f);
    p[3] = Toward(end, n2, o_);
    p[6] = Toward(end, p[3], c);
    p[7] = Toward(end, p[3], std::fabs(o_) + c);
    const QVector2D k1 = Turned(o, p[1], 45.0f);
    p[8] = Toward(p[1], k1, e);
    p[9] = Toward(p[1], k1, -e);
    const QVector2D k2 = Turned(end, p[3], 45.0f);
    p[10] = Toward(p[3], k2, e);
    p[11] = Toward(p[3], k2, -e);
    // The q points are the text's edge lines, measured from the dimension line back towards the
    // measured points: q1 and q3 at the gap f, q2 and q4 one text height further. Moving t inwards
    // from both ends then centres the box along the line.
    const QVector2D q1 = Toward(p[1], o, f), q2 = Toward(p[1], o, f + g);
    const QVector2D q3 = Toward(p[3], end, f), q4 = Toward(p[3], end, f + g);
    p[12] = Toward(q2, q4, t);
    p[13] = Toward(q1, q3, t);
    p[14] = Toward(q3, q1, t);
    p[15] = Toward(q4, q2, t);
}

// ---- drawing, bounds, snapping

bool XTagLineEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                                      QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    Q_UNUSED(info);
    XTagDrawStyle style;
    // A hidden tag is not an error: the lists stay as they are and the result is true.
    if (!XTagDrawStyle::Make(*this, param, style))
        return true;
    const QString text = qav::core::XFormatTool::FormatDouble(GetLength(), param->tagDecimals);
    // Slots 0 to 11 do not depend on the text size, so the 100 by 100 box is only a placeholder
    // here. The text corners come from a second GetPoint() call once the label image has been
    // measured.
    const QList<QVector2D> r = GetPoint(param, 100, 100);
    auto* lines = new XOpenglVerticesItem(qav::core::Lines, style.lineColor, this);
    lines->SetLineWidth(style.lineWidth);
    for (const auto& seg : {qMakePair(4, 5), qMakePair(6, 7), qMakePair(1, 3)})
        lines->AppendVertices(At(r[seg.first]))->AppendVertices(At(r[seg.second]));
    auto* ends = new XOpenglVerticesItem(qav::core::Points, style.lineColor, this);
    ends->SetLineWidth(style.lineWidth);
    ends->AppendVertices(At(r[0]))->AppendVertices(At(r[2]));
    QVector<XOpenglVerticesItem*> local{ends};
    if (param->tagArrowStyle != 0) {
        for (const auto& seg : {qMakePair(8, 9), qMakePair(10, 11)})
            lines->AppendVertices(At(r[seg.first]))->AppendVertices(At(r[seg.second]));
    } else {
        // One cone at each end of the dimension line, its tip on the first point of the pair and
        // its base centre 15 units towards the second. With ends at x 0 and 100, the cone at 100
        // has its base at 85.
        for (const auto& cone : {qMakePair(r[3], r[1]), qMakePair(r[1], r[3])}) {
            QList<QVector3D> base;
            const QList<QVector3D> side = XGeometricTool::CreateCone3D(
                param->tagArrowSize / 2.0, At(Toward(cone.first, cone.second, 15)), At(cone.first), base);
            // Checked before the two items are created, so a cone without a side adds nothing to
            // the list.
            if (side.isEmpty())
                continue;
            auto* sideItem = new XOpenglVerticesItem(qav::core::TriangleFan, style.lineColor, this);
            sideItem->AppendVertices(side.toVector());
            auto* baseItem = new XOpenglVerticesItem(qav::core::TriangleFan, style.lineColor, this);
            baseItem->AppendVertices(base.toVector());
            local << sideItem << baseItem;
        }
    }
    local.append(lines);

    auto* front = new XOpenglTexturesItem(text, param->tagFont, style.textColor, QColor(0, 0, 0, 0), this);
    // The back face reuses the image of the front. Its corners run in the opposite order and its
    // horizontal texture coordinate is swapped, so the label also reads correctly from behind.
    auto* back = new XOpenglTexturesItem(front->GetImage(), this);
    const QList<QVector2D> t = GetPoint(param, front->GetImageWidth() * param->tagTextScale,
                                           front->GetImageHeight() * param->tagTextScale);
    front->AppendVertices(At(t[12]), 0, 0, 0)->AppendVertices(At(t[13]), 0, 1, 0)
        ->AppendVertices(At(t[14]), 1, 1, 0)->AppendVertices(At(t[15]), 1, 0, 0);
    back->AppendVertices(At(t[13]), 1, 1, 0)->AppendVertices(At(t[12]), 1, 0, 0)
        ->AppendVertices(At(t[15]), 0, 0, 0)->AppendVertices(At(t[14]), 0, 1, 0);
    QVector<XOpenglTexturesItem*> localTextures{front, back};

    QVector<XOpenglVerticesItem*> vertexCopies;
    QVector<XOpenglTexturesItem*> textureCopies;
    // The copies are made while the points are still local, then originals and copies are placed
    // together. Working on local lists keeps the transform away from items of other entities that
    // may already be in the caller's lists.
    GetOffsetVerticesAndTexturesList(local, vertexCopies, localTextures, textureCopies);
    local += vertexCopies;
    localTextures += textureCopies;
    GetCoordTransform(local);
    GetCoordTransform(localTextures);
    vertices += local;
    textures += localTextures;
    return true;
}

// The bounds take in all sixteen placed points, with a nominal 100 by 100 text box instead of the
// measured label, so no image has to be built.
bool XTagLineEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    Q_UNUSED(info);
    if (!param)
        return false;
    QVector<QVector3D> placed;
    GetCoordTransform(GetPoint(param, 100, 100).toVector(), placed);
    XGeometricTool::GetMinAndMaxPoint(placed, min, max, true);
    return true;
}

// The points are placed before they are projected, so a tag away from the origin (or turned)
// catches where it is drawn and reports world coordinates.
bool XTagLineEntity::GetCatchData(XOpenglParam* param, XCatchData* data)
{
    if (!param || !data || type_ != XTLT_ALIGNED)
        return false;
    QVector<QVector3D> placed;
    GetCoordTransform(GetPoint(param, 100, 100).toVector(), placed);
    // The order of the GetPoint() slots settles overlaps: the base point is tried first, and the
    // search stops at the first hit. data is left untouched when nothing is hit.
    for (const QVector3D& point : placed) {
        if (param->IsInPickBox(param->Project(point, false))) {
            data->point = point;
            data->title = 730;
            return true;
        }
    }
    return false;
}

void XTagLineEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglBaseEntity::GetEntityProperty(rows);
    // The length has no field of its own; it is computed from the vector and the type. The rows
    // after it show stored values.
    rows.append(FloatRow({74}, QStringLiteral("length"), GetLength(), true));
    rows.append(FloatRow({571}, QStringLiteral("vx"), vx_));
    rows.append(FloatRow({572}, QStringLiteral("vy"), vy_));
    rows.append(FloatRow({196}, QStringLiteral("o"), o_));
}

} // namespace qav::entity::doorwindow
