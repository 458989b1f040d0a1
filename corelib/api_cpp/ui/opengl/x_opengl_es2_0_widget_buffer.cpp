// The window design view's buffers: the window type's drawing in the entity lists, the base's
// helpers plus what the current tool is building in the auxiliary list, nothing static.
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <algorithm>

namespace qav::ui::custom {

using namespace qav::core;

void XOpenglEs20Widget::UpdateStaticVerAndTexBuffer()
{
    QVector<XOpenglVerticesItem*> none;
    SetStaticItemList(none);
}

void XOpenglEs20Widget::UpdateEntityAndTexBuffer()
{
    QVector<XOpenglVerticesItem*> vertices;
    QVector<XOpenglTexturesItem*> textures;
    if (windowType) {
        XInfo info;
        if (!windowType->GetOpenglVerticesAndTexturesList(GetOpenglParam(), vertices, textures, info)) {
            info.Prepend(QStringLiteral("在图元刷新时出现异常:"));
            info.SetType(1);
            emit SendCommandMsg(info);
        }
    }
    // Items drawn through the stencil come after the plain ones.
    std::stable_partition(vertices.begin(), vertices.end(), [](const XOpenglVerticesItem* item) {
        return item->GetStencilVector().isEmpty() && item->GetStencilBackVector().isEmpty();
    });
    animationTimer->stop();
    animationFrame = 0;
    animationFrameTotal = 0;
    ClearAssemblyId();
    SetEntityItemList(vertices);
    SetEntityTexturesItemList(textures);
}

// Appends the drawing of an entity in progress; its texture items are not wanted here.
void XOpenglEs20Widget::AppendEntityDrawing(XOpenglBaseEntity* entity, QVector<XOpenglVerticesItem*>& items)
{
    if (!entity)
        return;
    QVector<XOpenglTexturesItem*> textures;
    XInfo info;
    if (!entity->GetOpenglVerticesAndTexturesList(GetOpenglParam(), items, textures, info))
        emit SendCommandMsg(info);
    qDeleteAll(textures);
}

void XOpenglEs20Widget::UpdateAuxiliaryBuffer()
{
    QVector<XOpenglVerticesItem*> items;
    GetAuxiliaryBuffer(items);
    if (windowType) {
        if (state == CreateLine)
            AppendEntityDrawing(lineBeingDrawn, items);
        else if (state == CreateRect)
            AppendEntityDrawing(rectBeingDrawn, items);
    }
    AppendPlaceAndTagDrawing(items);
    SetAuxiliaryItemList(items);
}

// The overlay painted over the GL picture (the base draws its own part first).
void XOpenglEs20Widget::UpdatePainter(QPainter& painter, const QSize& size)
{
    XOpenGLWidget::UpdatePainter(painter, size);
}

} // namespace qav::ui::custom
