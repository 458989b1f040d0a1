// The model preview: rebuilding from OBJ text, insert-point picking, view presets and overlays.
#include "ui/opengl/x_material_model_data_opengl_widget.h"
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_catch_data.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_obj_data.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include "ui/opengl/x_section_overlay.h"
#include <QPainter>

namespace qav::ui::custom {

using namespace qav::core;

// The model text is only stored here; UpdateEntityAndTexBuffer parses it, so a damaged text shows
// up as a message at that point and not as a failed construction.
XMaterialModelDataOpenglWidget::XMaterialModelDataOpenglWidget(const QString& objText, const QVector3D& insertPoint,
                                                               const QColor& modelColor, QWidget* parent)
    : XOpenGLWidget(parent), insertPoint(insertPoint), objText(objText), modelColor(modelColor)
{
    // Without tracking, Qt sends move events only while a button is held, and OnCurCoordinate
    // would fall silent during plain hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

XMaterialModelDataOpenglWidget::~XMaterialModelDataOpenglWidget() = default;

// View presets are one-shot: the camera is set, then a nested call switches on to Select.
// CancelSelect goes through UserInputCancel, which may call back with Select; that case only sets
// the cursor, so the recursion ends there.
void XMaterialModelDataOpenglWidget::StateSwitch(XOpenGLState s)
{
    XOpenGLWidget::StateSwitch(s);
    switch (s) {
    case Select: setCursor(Qt::ArrowCursor); break;
    case CancelSelect: UserInputCancel(); break;
    case ParallelFrontView:
    case TopLeftView:
    case TopRightView:
    case VerticalView:
    case SideView:
    case PerspectiveFrontView:
    case TopLeftPerspectiveView:
    case TopRightPerspectiveView:
        // Only the three perspective presets turn the orthographic projection off: TopLeftView
        // gives true, TopLeftPerspectiveView gives false.
        GetOpenglParam()->isOrtho = s != PerspectiveFrontView && s != TopLeftPerspectiveView
                                    && s != TopRightPerspectiveView;
        ResetView(s);
        update();
        StateSwitch(Select);
        break;
    case InsertPoint: {
        setCursor(Qt::CrossCursor);
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr({10286, 209}),
                              XOpenglUserInputWidget::Point);
        XInfo info(10011);
        emit SendCommandMsg(info);
        BeginCatchEntity(true, CatchPoint);
        // PickInsertPoint ignores every point unless this step is 1, so the state alone does not
        // open picking.
        operationStep = 1;
        isAuxiliaryBufferDirty = true;
        break;
    }
    default: break;
    }
}

// A click or a typed pair moves the insert point (x and y only; the state stays for further picks).
void XMaterialModelDataOpenglWidget::PickInsertPoint(const QVector3D& point)
{
    isAuxiliaryBufferDirty = true;
    if (state != InsertPoint || operationStep != 1)
        return;
    // A caught point wins over the raw position: a click at (9.8, 20.1, 0) with (10, 20, 3) caught
    // stores (10, 20, 0), since the height is dropped below.
    const XCatchData* caught = GetCatchEntity();
    const QVector3D p = caught ? caught->point : point;
    insertPoint = QVector3D(p.x(), p.y(), 0);
    emit SendInsertPointCoordChanged(insertPoint);
    emit OnChanged();
}

// Fewer than two values leave the insert point as it is, and values after the second are ignored.
// The state and step checks are made in PickInsertPoint, as for a click.
void XMaterialModelDataOpenglWidget::UserInput(const QList<QVariant>& values)
{
    XOpenGLWidget::UserInput(values);
    if (state == InsertPoint && values.size() >= 2)
        PickInsertPoint(QVector3D(values.at(0).toFloat(), values.at(1).toFloat(), 0));
    update();
}

void XMaterialModelDataOpenglWidget::UserInputCancel()
{
    XOpenGLWidget::UserInputCancel();
    // The check keeps a cancel in the Select state from switching to Select again.
    if (state != Select)
        StateSwitch(Select);
    isAuxiliaryBufferDirty = true;
    update();
}

// The base handler runs first, so the state and the cursor position tested here are those it
// leaves behind.
void XMaterialModelDataOpenglWidget::mousePressEvent(QMouseEvent* event)
{
    XOpenGLWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && state == InsertPoint)
        PickInsertPoint(GetOpenglParam()->cursorWorld);
    update();
}

void XMaterialModelDataOpenglWidget::mouseReleaseEvent(QMouseEvent* event)
{
    XOpenGLWidget::mouseReleaseEvent(event);
    isAuxiliaryBufferDirty = true;
}

void XMaterialModelDataOpenglWidget::mouseMoveEvent(QMouseEvent* event)
{
    XOpenGLWidget::mouseMoveEvent(event);
    emit OnCurCoordinate(GetOpenglParam()->cursorWorld);
    update();
}

void XMaterialModelDataOpenglWidget::enterEvent(QEvent* event)
{
    XOpenGLWidget::enterEvent(event);
    // Key events go to the focused widget, so taking the focus on entry lets Delete and F5 work
    // without a click first.
    setFocus();
    if (!selectedEntityList.isEmpty()) {
        // Receivers get a copy, so a slot that changes selectedEntityList does not alter the list
        // being delivered.
        const QVector<XBaseEntity*> selection = selectedEntityList;
        emit SendSelected(selection);
    }
}

// The base class sees every key first. A stops here, Delete and F5 are handled below, Space and
// Escape go no further, and other keys reach QWidget, which lets the parent have them.
void XMaterialModelDataOpenglWidget::keyPressEvent(QKeyEvent* event)
{
    XOpenGLWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_A)
        return;
    if (event->key() == Qt::Key_Delete) {
        if (state != Select || selectedEntityList.isEmpty())
            return;
        // The copy outlives the clearing of the selection below and is recorded as one operation,
        // so the deleted entities are stepped through as a group.
        QVector<XBaseEntity*> group = selectedEntityList;
        for (XBaseEntity* entity : group) {
            entity->SetEntityDel();
            entity->AddGiveUpAndRedo(4);
        }
        AddOperation(group);
        selectedEntityList.clear();
        // DrawEntityLabel reads this pointer at each paint; left set, it would go on naming a
        // deleted entity.
        highlightEntity = nullptr;
        emit OnChanged();
        isEntityBufferDirty = true;
        isAuxiliaryBufferDirty = true;
        update();
    } else if (event->key() == Qt::Key_F5) {
        UpdateBuffer();
    } else if (event->key() != Qt::Key_Space && event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
    }
}

// The arguments are not examined: a call just marks the entity buffer for rebuilding, reports a
// change and succeeds.
bool XMaterialModelDataOpenglWidget::PropertyChanged(const QVector<QString>&, const QVector<QString>&,
                                                     const QVector<QVariant>&, XInfo&)
{
    isEntityBufferDirty = true;
    update();
    emit OnChanged();
    return true;
}

void XMaterialModelDataOpenglWidget::SelectedEntity(const QString&) {}

void XMaterialModelDataOpenglWidget::GiveUp()
{
    XOpenGLWidget::GiveUp();
    // The step may have changed or removed selected entities, so the selection is dropped once the
    // base class has applied it.
    selectedEntityList.clear();
    emit OnChanged();
    isEntityBufferDirty = true;
    update();
}

void XMaterialModelDataOpenglWidget::Redo()
{
    XOpenGLWidget::Redo();
    selectedEntityList.clear();
    emit OnChanged();
    isEntityBufferDirty = true;
    update();
}

// Parses the stored text anew on each call. The item list is replaced only when loading succeeds
// and yields at least one face; a text without faces keeps the old picture and sends no message.
void XMaterialModelDataOpenglWidget::UpdateEntityAndTexBuffer()
{
    X_LOG_DEBUG << QStringLiteral("刷新缓冲区--开始");
    X_LOG_DEBUG << QStringLiteral("获取顶点和纹理数据");
    XInfo info;
    // Both early outcomes delete the model here; on success it is handed to the vertices item and
    // must not be deleted in this method.
    auto* model = new XOpenglObjData();
    model->Load(objText, info);
    if (!info.GetIsFunResult()) {
        // The preview keeps what it showed; the reader says what is wrong with the text.
        delete model;
        info.SetError();
        emit SendCommandMsg(info);
    } else if (model->GetFVector().isEmpty()) {
        delete model;
    } else {
        X_LOG_DEBUG << QStringLiteral("设置缓冲数据");
        // Set only on success, so the count stays that of the model on display when a later text
        // is refused.
        modelFaceCount = model->GetFVector().size();
        auto* item = new XOpenglVerticesItem(Triangles, model, nullptr);
        item->SetColor(modelColor);
        QVector<XOpenglVerticesItem*> items{item};
        SetEntityItemList(items);
        // The empty list drops earlier texture items, leaving the model in its plain colour.
        SetEntityTexturesItemList({});
    }
    X_LOG_DEBUG << QStringLiteral("刷新缓冲区--结束");
}

void XMaterialModelDataOpenglWidget::UpdateAuxiliaryBuffer()
{
    QVector<XOpenglVerticesItem*> items;
    GetAuxiliaryBuffer(items);
    SetAuxiliaryItemList(items);
}

// Painting order is stacking order: the label covers what the base class painted, and the insert
// point marker covers both.
void XMaterialModelDataOpenglWidget::UpdatePainter(QPainter& painter, const QSize& viewport)
{
    XOpenGLWidget::UpdatePainter(painter, viewport);
    DrawEntityLabel(painter);
    DrawInsertPointMarker(painter);
}

void XMaterialModelDataOpenglWidget::DrawEntityLabel(QPainter& painter)
{
    XSectionOverlay::DrawEntityLabel(painter, *GetOpenglParam(), highlightEntity);
}

// The marker takes the current insertPoint at each paint, so a moved point needs a repaint but no
// reload of the model.
void XMaterialModelDataOpenglWidget::DrawInsertPointMarker(QPainter& painter)
{
    XSectionOverlay::DrawInsertPointMarker(painter, *GetOpenglParam(), insertPoint);
}

} // namespace qav::ui::custom
