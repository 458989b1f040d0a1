// The radius or diameter dimension of a circular arc.
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_draw_style.h"
#include "api_cpp/service/doorwindow/x_tag_radius_service.h"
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
using qav::core::XOperationPoint;

// Draws and edits a radius or diameter dimension held as polar values: r_ and angleT_ lead from
// the base point, the arc's centre, to a point on the arc. GetLocalEnd() turns them into a local
// point that drawing, the drag handle and the drag edit share. Drawing builds the line, arrow and
// label in local coordinates and places them with GetCoordTransform() at the end. Dragging goes
// the other way, from a moved point back to r_ and angleT_. The type affects the label only, so a
// diameter tag is also drawn from the centre to the arc.
XTagRadiusEntity::XTagRadiusEntity() : XTagRadiusEntity(qav::core::NULL_STRING, XTRT_RADIUS) {}

XTagRadiusEntity::XTagRadiusEntity(const QString& windowTypeId, XTagRadiusType type) : XOpenglBaseEntity(windowTypeId)
{
    SetEntityName(1063);
    SetType(int(type));
}

XTagRadiusEntity::XTagRadiusEntity(const XTagRadiusEntity& other)
    : XOpenglBaseEntity(other), type_(other.type_), r_(other.r_), angleT_(other.angleT_)
{
    SetEntityName(1063);
}

XTagRadiusEntity::~XTagRadiusEntity() = default;

XTagRadiusEntity* XTagRadiusEntity::Clone() { return new XTagRadiusEntity(*this); }

void XTagRadiusEntity::SetType(int value) { SetColumnValue(type_, "type", value); }
void XTagRadiusEntity::SetR(double value) { SetColumnValue(r_, "r", value); }
void XTagRadiusEntity::SetAngleT(double value) { SetColumnValue(angleT_, "angle_t", value); }

// A type other than XTRT_DIAMETER is labelled as a radius. The sign of r_ is dropped: 50 and -50
// both show the number 50 after "R", or 100 after "Φ".
QString XTagRadiusEntity::GetLabel(int decimals) const
{
    if (type_ == XTRT_DIAMETER)
        return QStringLiteral("Φ") + qav::core::XFormatTool::FormatDouble(std::fabs(2.0 * r_), decimals);
    return QStringLiteral("R") + qav::core::XFormatTool::FormatDouble(std::fabs(r_), decimals);
}

// The result is relative to the base point and not yet placed; callers that need the drawn
// position must pass it through GetCoordTransform().
QVector3D XTagRadiusEntity::GetLocalEnd() const
{
    return XGeometricTool::GetPointByRAndXAngle(QVector3D(0, 0, 0), r_, angleT_);
}

bool XTagRadiusEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XTagRadiusService::GetService().Save(this, false, info);
}

bool XTagRadiusEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                                        QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    Q_UNUSED(info);
    XTagDrawStyle style;
    if (!XTagDrawStyle::Make(*this, param, style))
        return true;
    const QVector3D o(0, 0, 0);
    const QVector3D e = GetLocalEnd();
    QVector<XOpenglVerticesItem*> local;
    auto* centre = new XOpenglVerticesItem(qav::core::Points, style.lineColor, this);
    centre->SetLineWidth(style.lineWidth);
    centre->AppendVertices(o);
    local.append(centre);
    auto* lines = new XOpenglVerticesItem(qav::core::Lines, style.lineColor, this);
    lines->SetLineWidth(style.lineWidth);
    // The line starts tagStartOffset away from the centre, which leaves a gap around the centre
    // point drawn above.
    lines->AppendVertices(XGeometricTool::GetPointByLine3D(o, e, param->tagStartOffset))->AppendVertices(e);
    // The arrow needs room between centre and arc. With r_ 50 and an arrow size of 10, the cone's
    // base lies at 40 from the centre; at r_ 10 or less it would reach the centre or pass it, so
    // no arrow is drawn.
    if (r_ > param->tagArrowSize) {
        if (param->tagArrowStyle != 0) {
            // The tick is centred on the arc point: w is 20 units away at 45 degrees to the line,
            // and t is 20 units the opposite way. The z is set to 0 to keep it in the tag's plane.
            const QVector3D w = XGeometricTool::GetPointByRotate3D(e, o, qav::core::XCA_Z, 45, 20);
            const QVector3D t = XGeometricTool::GetPointByLine3D(e, w, -20);
            lines->AppendVertices(QVector3D(w.x(), w.y(), 0))->AppendVertices(QVector3D(t.x(), t.y(), 0));
        } else {
            const QVector3D q = XGeometricTool::GetPointByLine3D(o, e, r_ - param->tagArrowSize);
            QList<QVector3D> base;
            const QList<QVector3D> side = XGeometricTool::CreateCone3D(param->tagArrowSize / 2.0, q, e, base);
            if (!side.isEmpty()) {
                auto* sideItem = new XOpenglVerticesItem(qav::core::TriangleFan, style.lineColor, this);
                sideItem->AppendVertices(side.toVector());
                auto* baseItem = new XOpenglVerticesItem(qav::core::TriangleFan, style.lineColor, this);
                baseItem->AppendVertices(base.toVector());
                local << sideItem << baseItem;
            }
        }
    }
    local.append(lines);

    const QString label = GetLabel(param->tagDecimals);
    auto* front = new XOpenglTexturesItem(label, param->tagFont, style.textColor, QColor(0, 0, 0, 0), this);
    const double w = front->GetImageWidth() * param->tagTextScale;
    const double h = front->GetImageHeight() * param->tagTextScale;
    // The label's lower edge lies on the dimension line and ends at the arc point. With r_ 100, w
    // 30 and angle 0, it runs from a (70, 0) to e (100, 0). A label wider than r_ reaches back
    // past the centre.
    const QVector3D a = XGeometricTool::GetPointByRAndXAngle(o, r_ - w, angleT_);
    const QVector3D b = XGeometricTool::GetPointByRotate3D(a, e, qav::core::XCA_Z, 90, h);
    // There is no further point on the line to aim at from e, so e + (e - a) extends the line
    // beyond it, here to (130, 0). This keeps the heading from a to e, which puts b and c on the
    // same side of the line.
    const QVector3D c = XGeometricTool::GetPointByRotate3D(e, e + (e - a), qav::core::XCA_Z, 90, h);
    auto* back = new XOpenglTexturesItem(front->GetImage(), this);
    front->AppendVertices(b, 0, 0, 0)->AppendVertices(a, 0, 1, 0)->AppendVertices(e, 1, 1, 0)->AppendVertices(c, 1, 0, 0);
    back->AppendVertices(c, 0, 0, 0)->AppendVertices(e, 0, 1, 0)->AppendVertices(a, 1, 1, 0)->AppendVertices(b, 1, 0, 0);
    QVector<XOpenglTexturesItem*> localTextures{front, back};

    QVector<XOpenglVerticesItem*> vertexCopies;
    QVector<XOpenglTexturesItem*> textureCopies;
    // Offset copies are taken from the local geometry first, so that one transform step then
    // places originals and copies alike.
    GetOffsetVerticesAndTexturesList(local, vertexCopies, localTextures, textureCopies);
    local += vertexCopies;
    localTextures += textureCopies;
    GetCoordTransform(local);
    GetCoordTransform(localTextures);
    vertices += local;
    textures += localTextures;
    return true;
}

// Adds the arc point as handle 1 after the base class's own handles. OperationPointEdit()
// recognises it by that index, so the two must stay in step.
void XTagRadiusEntity::GetOpenglVerticesOperationPointList(XOpenglParam* param, QVector<XOperationPoint>& points)
{
    XOpenglBaseEntity::GetOpenglVerticesOperationPointList(param, points);
    QVector3D end = GetLocalEnd();
    GetCoordTransform(end);
    points.append(XOperationPoint(1, {1287}, end));
}

void XTagRadiusEntity::OperationPointEdit(XOpenglParam* param, const QList<int>& indexes, const QVector3D& from,
                                          const QVector3D& to)
{
    if (indexes.isEmpty())
        return;
    // The moved end is worked out from the current r_ and angleT_ before the base class handles
    // the edit and before either value is set.
    const QVector3D end = GetLocalEnd() + (to - from);
    XOpenglBaseEntity::OperationPointEdit(param, indexes, from, to);
    if (!indexes.contains(1))
        return;
    // Converts the dragged point back to polar values. From r_ 100 at angle 0, a drag by (0, 100)
    // gives the end (100, 100), so r_ becomes about 141.42 and the angle 45. The result of hypot
    // is not negative, so a drag also clears a negative r_.
    SetR(std::hypot(double(end.x()), double(end.y())));
    SetAngleT(XGeometricTool::GetAngle(double(end.x()), double(end.y())));
}

// The bounds span only the centre and the arc point; arrow and label are not counted. As param is
// not used, a null one is accepted here.
bool XTagRadiusEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    Q_UNUSED(param);
    Q_UNUSED(info);
    const QVector3D base = GetBasePoint();
    XGeometricTool::GetMinAndMaxPoint(QVector<QVector3D>{base, XGeometricTool::GetPointByRAndXAngle(base, r_, angleT_)},
                                      min, max, true);
    return true;
}

// Lists only the two polar values after the base rows; the type is not among the rows added here.
void XTagRadiusEntity::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XOpenglBaseEntity::GetEntityProperty(rows);
    rows.append(FloatRow({100}, QStringLiteral("r"), r_));
    rows.append(FloatRow({558}, QStringLiteral("angle_t"), angleT_));
}

} // namespace qav::entity::doorwindow
