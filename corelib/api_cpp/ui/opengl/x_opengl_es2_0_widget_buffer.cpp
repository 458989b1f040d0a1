// The window design view's buffers: the window type's drawing in the entity lists, the base's
// helpers plus what the current tool is building in the auxiliary list, nothing static.
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_animation_function_paramter.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QOpenGLContext>
#include <QPainter>
#include <algorithm>
#include <iterator>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::material::XMaterialTypeEntity;

// Passes an empty list, so this view adds no static items of its own.
void XOpenglEs20Widget::UpdateStaticVerAndTexBuffer()
{
    QVector<XOpenglVerticesItem*> none;
    SetStaticItemList(none);
}

// Collects the window type's items, orders them, moves those of animated entities into assemblies
// and hands over the rest. The two lists are set after the assembly loop because MoveToAssembly
// shrinks them; set earlier, they would still hold the animated items.
void XOpenglEs20Widget::UpdateEntityAndTexBuffer()
{
    QVector<XOpenglVerticesItem*> vertices;
    QVector<XOpenglTexturesItem*> textures;
    if (windowType) {
        XInfo info;
        // A failure is reported but does not end the refresh: whatever items were collected still
        // pass through the steps below.
        if (!windowType->GetOpenglVerticesAndTexturesList(GetOpenglParam(), vertices, textures, info)) {
            info.Prepend(QStringLiteral("在图元刷新时出现异常:"));
            info.SetType(1);
            emit SendCommandMsg(info);
        }
    }
    // Items drawn through the stencil come after the plain ones.
    std::stable_partition(vertices.begin(), vertices.end(), [](const XOpenglVerticesItem* item) {
        // An item is plain when both stencil lists are empty. The partition is stable, so A
        // (stencil), B, C (stencil), D becomes B, D, A, C.
        return item->GetStencilVector().isEmpty() && item->GetStencilBackVector().isEmpty();
    });
    // Every animated entity becomes an assembly of its own: its items leave the two main lists, so
    // each item is drawn once, moved by its assembly's matrix.
    animationTimer->stop();
    // Both counters restart at 0. If no tool raises the total, the test further down fails and the
    // timer stays stopped.
    animationFrame = 0;
    animationFrameTotal = 0;
    ++animationRun;
    // OpenGL calls act on the context current in this thread, so it is switched before assemblies
    // are cleared and refilled.
    if (QOpenGLContext::currentContext() != context())
        makeCurrent();
    ClearAssemblyId();
    GetOpenglParam()->assemblyMatrices.clear();
    if (windowType) {
        for (XAnimationFunctionTool* tool : windowType->GetAnimationFunctionToolList()) {
            if (!tool || tool->GetFuntionParamterList().isEmpty())
                continue;
            // The longest tool sets the length: tools of 30 and 90 frames give 90.
            animationFrameTotal = qMax(animationFrameTotal, tool->GetTotalFrame());
            for (const X_ANIMATION_FUNCTION_PARAMTER& param : tool->GetFuntionParamterList()) {
                // An entity named by several functions is moved once; at the next call its items
                // have already left both lists, so nothing more happens.
                for (XBaseEntity* entity : param.entityList)
                    MoveToAssembly(entity, vertices, textures);
            }
        }
    }
    SetEntityItemList(vertices);
    SetEntityTexturesItemList(textures);
    // The frame is 0 here, so this asks for a total above 0. That can only come from the loop
    // above, so windowType is set in this branch.
    if (animationFrameTotal > animationFrame) {
        if (isVideoRecording)
            BeginVideoRecording();
        // The frame rate is kept within 1..120 by the tool.
        const int rate = qMax(1, windowType->GetAnimationFunctionTool()->GetFrame());
        // Whole milliseconds, rounded down: a rate of 30 gives 33, and 120 gives 8.
        animationTimer->start(1000 / rate);
    } else if (isVideoRecording) {
        // A recording request with nothing to animate ends here, with a message that there is no
        // animation function.
        isVideoRecording = false;
        XInfo info(QStringLiteral("不包含动画函数"));
        emit SendCommandMsg(info);
    }
}

// Appends the drawing of an entity in progress; its texture items are not wanted here.
void XOpenglEs20Widget::AppendEntityDrawing(XOpenglBaseEntity* entity, QVector<XOpenglVerticesItem*>& items)
{
    // A null entity adds nothing, so callers pass the tool's pointer untested.
    if (!entity)
        return;
    QVector<XOpenglTexturesItem*> textures;
    XInfo info;
    if (!entity->GetOpenglVerticesAndTexturesList(GetOpenglParam(), items, textures, info))
        emit SendCommandMsg(info);
    // Runs after a failure too, so texture items made before it are freed; the vertex items stay
    // in the caller's list.
    qDeleteAll(textures);
}

void XOpenglEs20Widget::UpdateAuxiliaryBuffer()
{
    QVector<XOpenglVerticesItem*> items;
    GetAuxiliaryBuffer(items);
    if (windowType) {
        // At most one of these three drawings is added, while the polyline tool is asked in every
        // state as long as there is a window type.
        if (state == CreateLine)
            AppendEntityDrawing(lineBeingDrawn, items);
        else if (state == CreateRect)
            AppendEntityDrawing(rectBeingDrawn, items);
        else if (state == SectionPreview)
            AppendSectionPreviewLine(items);
        AppendPolylineToolDrawing(items);
    }
    // Stands outside the window type test, so it also runs without one.
    AppendPlaceAndTagDrawing(items);
    SetAuxiliaryItemList(items);
}

// The overlay painted over the GL picture (the base draws its own part first).
void XOpenglEs20Widget::UpdatePainter(QPainter& painter, const QSize& size)
{
    XOpenGLWidget::UpdatePainter(painter, size);
    DrawPelTitle(painter);
    if (state != CreatePolyline || !isCloseOnClick)
        return;
    // A red cross on the polyline's first point: a click there closes the polyline.
    const XOpenglParam& p = *GetOpenglParam();
    painter.save();
    QPen pen(QColor(255, 0, 0, 255), p.cursorLineWidth, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    // Integer half: a cursor size of 15 gives 7, so each stroke spans 14 pixels both ways, centred
    // on the point.
    const int h = p.selectCursorSize / 2;
    const int x = firstPointOnScreen.x();
    const int y = firstPointOnScreen.y();
    painter.drawLine(QPoint(x - h, y - h), QPoint(x + h, y + h));
    painter.drawLine(QPoint(x + h, y - h), QPoint(x - h, y + h));
    painter.restore();
}

// Builds name(kind), then brackets for materials: name m1, kind Bar, type T with name N and
// position top give "m1(Bar)[T-N][top]". A missing type or empty position drops its bracket; a
// null entity gives an empty text.
QString XOpenglEs20Widget::GetPelTitle(const XBaseEntity* entity)
{
    if (!entity)
        return {};
    QString text = entity->GetName() + QLatin1Char('(') + XLanguage::Tr(entity->GetEntityName()) + QLatin1Char(')');
    if (const auto* material = qobject_cast<const XOpenglMaterialBaseEntity*>(entity)) {
        if (const XMaterialTypeEntity* type = material->GetMaterialTypeEntity())
            text += QLatin1Char('[') + type->GetTitle() + QLatin1Char('-') + type->GetName() + QLatin1Char(']');
        if (!material->GetPosition().isEmpty())
            text += QLatin1Char('[') + material->GetPosition() + QLatin1Char(']');
    }
    return text;
}

// With names switched on, each drawable sub entity is labelled at its base point and the
// highlighted one gets no extra title; otherwise only the highlighted entity is labelled, at the
// cursor.
void XOpenglEs20Widget::DrawPelTitle(QPainter& painter)
{
    const XOpenglParam& p = *GetOpenglParam();
    const QFont previous = painter.font();
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSize(p.labelFontSize);
    painter.setFont(font);
    if (isShowPelName && windowType) {
        const QMatrix4x4 pvm = p.GetPVMMatrix();
        for (XBaseEntity* sub : windowType->GetSubList(true, false)) {
            const auto* drawable = qobject_cast<XOpenglBaseEntity*>(sub);
            if (!drawable)
                continue;
            const QPoint pixel = XGeometricTool::GetSpaceScreen(pvm, p.viewSize, drawable->GetBasePoint());
            // Starts half a point size plus 5 pixels to the right, so a point size of 10 shifts
            // the text by 10 and leaves the point visible.
            painter.drawText(QPoint(pixel.x() + p.pointSize / 2 + 5, pixel.y()), GetPelTitle(sub));
        }
    } else if (highlightEntity) {
        painter.drawText(p.cursorPos, GetPelTitle(highlightEntity));
    }
    painter.setFont(previous);
}

void XOpenglEs20Widget::MoveToAssembly(XBaseEntity* entity, QVector<XOpenglVerticesItem*>& vertices,
                                       QVector<XOpenglTexturesItem*>& textures)
{
    if (!entity)
        return;
    // Matches the creating entity by pointer, so items created by another entity, even a related
    // one, stay in the main lists.
    const auto drawnBy = [entity](const XOpenglItemBase* item) { return item->GetCreateEntity() == entity; };
    QVector<XOpenglVerticesItem*> ownVertices;
    std::copy_if(vertices.begin(), vertices.end(), std::back_inserter(ownVertices), drawnBy);
    // Erasing must follow the copy, since remove_if leaves unspecified pointers at the tail. Both
    // steps keep the order, so plain items still precede stencil ones within the assembly.
    vertices.erase(std::remove_if(vertices.begin(), vertices.end(), drawnBy), vertices.end());
    QVector<XOpenglTexturesItem*> ownTextures;
    std::copy_if(textures.begin(), textures.end(), std::back_inserter(ownTextures), drawnBy);
    textures.erase(std::remove_if(textures.begin(), textures.end(), drawnBy), textures.end());
    if (!ownVertices.isEmpty())
        SetAssemblyItemList(entity, ownVertices);
    if (!ownTextures.isEmpty())
        SetAssemblyTexturesItemList(entity, ownTextures);
}

} // namespace qav::ui::custom
