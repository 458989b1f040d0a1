// A strip of glue or sealant placed in a window type.
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <cmath>

namespace qav::entity::doorwindow {

using qav::core::XInfo;
using qav::core::XOpenglVerticesItem;
namespace gl = qav::core;

// Draws a placed strip of glue as a rectangular bar built from triangle strips and edge lines. The
// base class supplies the colours and the shown length, width and thickness; the bar is then built
// in local coordinates and placed in the scene. The display mode decides whether faces are drawn,
// while the edges of a bar with thickness are drawn in every mode.
XGlueMaterialEntity::XGlueMaterialEntity() : XGlueMaterialEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XGlueMaterialEntity::XGlueMaterialEntity(const QString& windowTypeId, const QString& materialTypeId,
                                         const QString& name)
    : XOpenglMaterialBaseEntity(windowTypeId, materialTypeId, name)
{
    SetEntityName(124);
}

XGlueMaterialEntity::XGlueMaterialEntity(const XGlueMaterialEntity& other) : XOpenglMaterialBaseEntity(other)
{
    SetEntityName(124);
}

XGlueMaterialEntity::~XGlueMaterialEntity() = default;

XGlueMaterialEntity* XGlueMaterialEntity::Clone() { return new XGlueMaterialEntity(*this); }

bool XGlueMaterialEntity::Save(XInfo& info)
{
    return qav::service::doorwindow::XGlueMaterialService::GetService().Save(this, false, info);
}

bool XGlueMaterialEntity::GetOpenglVerticesAndTexturesList(qav::core::XOpenglParam* param,
                                                           QVector<XOpenglVerticesItem*>& vertices,
                                                           QVector<qav::core::XOpenglTexturesItem*>& textures,
                                                           XInfo& info)
{
    Q_UNUSED(textures);
    QColor face;
    QColor edge;
    // Only a failed colour lookup makes the call fail; a skipped strip succeeds without adding any
    // item.
    switch (GetDrawColors(param, face, edge, false, info)) {
    case DrawColors::Failed:
        return false;
    case DrawColors::Skip:
        return true;
    case DrawColors::Draw:
        break;
    }
    QVector<XOpenglVerticesItem*> local;
    // The thickness is negated so that the bar extends down from its top face: a thickness of 5
    // puts the bottom at z = -5.
    GetOVIBy3DGlue(param, local, face, edge, param->materialLineWidth, GetShowLength(), GetShowWidth(),
                   -GetShowThickness());
    if (!local.isEmpty())
        AppendPlacedItems(local, vertices);
    return true;
}

void XGlueMaterialEntity::GetOVIBy3DGlue(qav::core::XOpenglParam* param, QVector<XOpenglVerticesItem*>& items,
                                         const QColor& faceColor, const QColor& edgeColor, double lineWidth,
                                         double length, double width, double bottom)
{
    const float l = float(length), w = float(width), t = float(bottom);
    // The p points lie on the top face and the b points directly below them; the suffixes l and w
    // mark an offset along the length or the width.
    const QVector3D p0(0, 0, 0), pl(l, 0, 0), pw(0, w, 0), plw(l, w, 0);
    const QVector3D b0(0, 0, t), bl(l, 0, t), bw(0, w, t), blw(l, w, t);
    const int mode = param->showType;
    // Mode 0 always fills the faces, and mode 2 only when the face colour is fully opaque. Any
    // other mode leaves just the edges.
    const bool faces = mode == 0 || (mode == 2 && faceColor.alpha() == 255);
    // In mode 2 the material's own colour serves only for the alpha test above; the fill is the
    // plain colour from the view parameters.
    const QColor fill = mode == 2 ? param->plainMaterialColor : faceColor;
    const auto strip = [&](const QVector<QVector3D>& points) {
        auto* item = new XOpenglVerticesItem(gl::TriangleStrip, fill, this);
        item->AppendVertices(points);
        items.append(item);
    };
    const auto edges = [&](gl::XOpenGLDrawMode drawMode, const QVector<QVector3D>& points) {
        auto* item = new XOpenglVerticesItem(drawMode, edgeColor, this);
        item->AppendVertices(points);
        item->SetLineWidth(float(lineWidth));
        items.append(item);
    };
    // Without thickness the top and bottom would coincide, so a single face is enough and the
    // walls and edges are left out.
    if (std::abs(bottom) <= 1e-12) {
        if (faces)
            strip({p0, pl, pw, plw});
        return;
    }
    if (faces) {
        // Walks round the bar in bottom/top pairs and repeats the first pair to close the ring: 10
        // points give 8 triangles, two for each of the four walls.
        strip({b0, p0, bw, pw, blw, plw, bl, pl, b0, p0});
        strip({p0, pl, pw, plw});
        strip({bl, b0, blw, bw});
    }
    // The two loops close themselves and give four edges each. The vertical edges are not
    // connected to one another, so they are drawn as four separate point pairs, making twelve
    // edges in all.
    edges(gl::LineLoop, {pw, plw, pl, p0});
    edges(gl::LineLoop, {bw, blw, bl, b0});
    edges(gl::Lines, {pw, bw, plw, blw, pl, bl, p0, b0});
}

} // namespace qav::entity::doorwindow
