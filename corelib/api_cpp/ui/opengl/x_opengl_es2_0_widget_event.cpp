// The window design view's input events: each handler lets the interactive base widget do its part
// (cursor, hover, selection, camera) and then hands the event to the tool of the current state, to
// the clipboard and delete commands, to the context menu, or to the drop of a material or window type.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace qav::ui::custom {

using namespace qav::core;
using namespace qav::entity::doorwindow;

// Both line and curve drawing pass their cursor point through here. The modifiers must equal Ctrl
// exactly, so Ctrl with Shift leaves the point free. Without an entity being drawn there is no
// base point to hold to, and p comes back unchanged.
QVector3D XOpenglEs20Widget::HeldOnAxis(const QMouseEvent* event, const XOpenglBaseEntity* drawn, const QVector3D& p)
{
    if (event->modifiers() != Qt::ControlModifier || !drawn)
        return p;
    return ConstrainToAxis(drawn->GetBasePoint(), p);
}

void XOpenglEs20Widget::mousePressEvent(QMouseEvent* event)
{
    // The base class runs first because cursorWorld is read right after it, and every tool below
    // works from that point.
    XOpenGLWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QVector3D p = GetOpenglParam()->cursorWorld;
        switch (state) {
        case CreateLine: BeginCreateLine(MousePress, HeldOnAxis(event, lineBeingDrawn, p)); break;
        case CreateCurve: BeginCreateCurve(MousePress, HeldOnAxis(event, curveBeingDrawn, p)); break;
        case CreateRect: BeginCreateRect(MousePress, p); break;
        case CreateArc: BeginCreateArc(MousePress, p); break;
        // A polyline is the one tool here fed by press, drag and release; the empty braces are the
        // argument a mouse event has no content for.
        case CreatePolyline: BeginCreatePolyline(MousePress, p, {}); break;
        case TagLine:
        case TagAlign: BeginCreateTagLine(MousePress, p); break;
        case TagAngle:
        case TagArcLength: BeginCreateTagAngleAndArcLength(MousePress, p); break;
        case TagRadius:
        case TagDiam: BeginCreateTagRadius(MousePress, p); break;
        case SectionPreview: BeginSectionPreview(MousePress, p); break;
        case CreateHPostByPolyline:
        case CreateVPostByPolyline: BeginCreatePostByPolyline(MousePress); break;
        case CreateLineMaterial:
        case CreateSlabMaterial:
        case CreatePartsMaterial:
        // The material tools get a default point and a null string from the mouse: p is not handed
        // on to them, unlike the drawing and dimension tools.
        case CreateGlueMaterial: BeginCreateMaterialOfState(MousePress, QVector3D(), QString()); break;
        case CreateHPost:
        case CreateVPost:
        case Retired55:
        case Retired56:
        case Retired57: RetiredCommand(); break;
        default: break;
        }
    } else if (event->button() == Qt::RightButton && state == Select && !isRangeSelecting) {
        // A right press during a tool or a range selection opens no menu; it still reaches the
        // redraw below.
        ShowContextMenu(event);
    }
    isAuxiliaryBufferDirty = true;
    update();
}

// The four actions that fit one kind of entity are offered only for a single selected entity of
// that kind; the two filters are always there.
void XOpenglEs20Widget::ShowContextMenu(QMouseEvent* event)
{
    // The actions outlive one opening of the menu, so all four are hidden first; otherwise what
    // fitted the previous selection would still show when several entities or none are selected
    // now.
    changeMaterialTypeAction->setVisible(false);
    parentRegionAction->setVisible(false);
    openModelAction->setVisible(false);
    bendPelAction->setVisible(false);
    if (selectedEntityList.size() == 1) {
        QObject* entity = selectedEntityList.first();
        // Each cast gives null for an entity of another class, so the action's visibility follows
        // directly from the entity's type.
        changeMaterialTypeAction->setVisible(qobject_cast<XOpenglMaterialBaseEntity*>(entity) != nullptr);
        parentRegionAction->setVisible(qobject_cast<XPolylineEntity*>(entity) != nullptr);
        openModelAction->setVisible(qobject_cast<XSubWindowTypeEntity*>(entity) != nullptr);
        bendPelAction->setVisible(qobject_cast<XCurveEntity*>(entity) != nullptr);
    }
    XModalHook::ExecMenu(contextMenu, event->globalPos());
}

void XOpenglEs20Widget::mouseMoveEvent(QMouseEvent* event)
{
    XOpenGLWidget::mouseMoveEvent(event);
    const QVector3D p = GetOpenglParam()->cursorWorld;
    // The coordinate goes out as the cursor has it, before any Ctrl hold: the reported position
    // can differ from the point the line or curve tool receives below.
    emit OnCurCoordinate(p);
    switch (state) {
    case CreateLine: BeginCreateLine(MouseMove, HeldOnAxis(event, lineBeingDrawn, p)); break;
    case CreateCurve: BeginCreateCurve(MouseMove, HeldOnAxis(event, curveBeingDrawn, p)); break;
    case CreateRect: BeginCreateRect(MouseMove, p); break;
    case CreateArc: BeginCreateArc(MouseMove, p); break;
    case TagLine:
    case TagAlign: BeginCreateTagLine(MouseMove, p); break;
    case TagAngle:
    case TagArcLength: BeginCreateTagAngleAndArcLength(MouseMove, p); break;
    case TagRadius:
    case TagDiam: BeginCreateTagRadius(MouseMove, p); break;
    case CreatePolyline:
        // buttons() is the set of buttons held during the move. Only the left button alone makes a
        // drag; left and right together compare unequal and count as a plain move.
        BeginCreatePolyline(event->buttons() == Qt::LeftButton ? MouseDrag : MouseMove, p, {});
        break;
    case SectionPreview:
        // Here Shift is tested as a bit, so Ctrl with Shift also selects the shifted move, unlike
        // the exact comparison in HeldOnAxis.
        BeginSectionPreview(event->modifiers() & Qt::ShiftModifier ? MouseMoveShift : MouseMove, p);
        break;
    case CreateHPostByPolyline:
    case CreateVPostByPolyline: BeginCreatePostByPolyline(MouseMove); break;
    case CreateLineMaterial:
    case CreateSlabMaterial:
    case CreatePartsMaterial:
    case CreateGlueMaterial: BeginCreateMaterialOfState(MouseMove, QVector3D(), QString()); break;
    case CreateHPost:
    case CreateVPost:
    case Retired56:
    case Retired57: RetiredCommand(); break;
    default: break;
    }
    update();
}

// Press and move both come through here for the four material states. The state picks the tool and
// the source tells it what happened, so a new material state needs a case here as well as in both
// mouse handlers. Any other state does nothing.
void XOpenglEs20Widget::BeginCreateMaterialOfState(OperationSource source, const QVector3D& point, const QString& word)
{
    switch (state) {
    case CreateLineMaterial: BeginCreateLineMaterial(source, point, word); break;
    case CreateSlabMaterial: BeginCreateSlabMaterial(source, point, word); break;
    case CreatePartsMaterial: BeginCreatePartsMaterial(source, point, word); break;
    case CreateGlueMaterial: BeginCreateGlueMaterial(source, point, word); break;
    default: break;
    }
}

void XOpenglEs20Widget::mouseReleaseEvent(QMouseEvent* event)
{
    XOpenGLWidget::mouseReleaseEvent(event);
    // For a release, button() is the button just let go. No other tool is told of the release.
    if (event->button() == Qt::LeftButton && state == CreatePolyline)
        BeginCreatePolyline(MouseRelease, GetOpenglParam()->cursorWorld, {});
    isAuxiliaryBufferDirty = true;
}

// A double-click on an editable dimension text starts typed input of that parameter, when the
// host listens for parameter changes.
void XOpenglEs20Widget::mouseDoubleClickEvent(QMouseEvent* event)
{
    XOpenGLWidget::mouseDoubleClickEvent(event);
    // receivers() counts the slots connected to the signal; with none, a typed value would reach
    // nobody, so input does not start.
    if (state != Select || receivers(SIGNAL(SendWtParamChanged(qav::core::XInfo&))) == 0)
        return;
    // The map is a member and is filled before the switch, so it is already in place when
    // InputParam is entered. A double-click beside any editable text replaces it too, and without
    // a "value" key the state stays Select.
    texturesParamMap = GetTexturesParamMap(GetTexturesItemList(), GetOpenglParam()->cursorNormalized);
    if (texturesParamMap.contains(QStringLiteral("value")))
        StateSwitch(InputParam);
}

void XOpenglEs20Widget::keyPressEvent(QKeyEvent* event)
{
    XOpenGLWidget::keyPressEvent(event);
    // ctrlOnly demands Ctrl and nothing else, ctrl merely that Ctrl is among the modifiers.
    // Ctrl+Shift+Z therefore fails the undo test and falls through to redo, while Ctrl+Shift+C
    // still copies.
    const bool ctrlOnly = event->modifiers() == Qt::ControlModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrlOnly && event->key() == Qt::Key_A) {
        if (state == Select && windowType) {
            // Select all replaces the current selection instead of adding to it.
            selectedEntityList = windowType->GetSubList(false, false);
            isAuxiliaryBufferDirty = true;
            update();
        }
    } else if (ctrl && event->key() == Qt::Key_C) {
        // Copying needs a selection but no particular state, whereas Delete further down works
        // only in Select.
        if (!selectedEntityList.isEmpty())
            CopySelection();
    } else if (ctrl && event->key() == Qt::Key_V) {
        PasteClipboard();
    } else if (ctrlOnly && event->key() == Qt::Key_Z) {
        // The keys take the same road as the ribbon's 放弃 and 重做: one step each.
        StateSwitch(XOpenGLState::GiveUp);
    } else if ((ctrlOnly && event->key() == Qt::Key_Y)
               || (event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Z)) {
        StateSwitch(XOpenGLState::Redo);
    } else if (event->key() == Qt::Key_Delete) {
        if (state == Select && !selectedEntityList.isEmpty())
            DeleteSelection();
    } else if (event->key() == Qt::Key_F6) {
        // The window type is evaluated before the buffers are rebuilt, so that the drawing uses
        // the new results.
        BeginWindowTypeProperty();
        UpdateBuffer();
    }
}

// Entering the view gives it the keyboard and shows its selection in the property panel again.
void XOpenglEs20Widget::enterEvent(QEvent* event)
{
    XOpenGLWidget::enterEvent(event);
    setFocus(Qt::OtherFocusReason);
    if (!selectedEntityList.isEmpty()) {
        // The signal carries a copy, so a receiver that changes the selection does not alter the
        // list it is being given.
        const QVector<XBaseEntity*> selection = selectedEntityList;
        emit SendSelected(selection);
    }
}

void XOpenglEs20Widget::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag that began in this view is refused, so it cannot be dropped back onto it.
    if (event->source() == this)
        event->ignore();
    else
        event->acceptProposedAction();
}

void XOpenglEs20Widget::dropEvent(QDropEvent* event)
{
    // Mouse move events do not arrive during a drag, so the cursor position is set from the drop
    // itself; DropPayload reads it as cursorWorld.
    InitCoordOpenglParamByMouse(event->pos());
    DropPayload(event->mimeData() ? event->mimeData()->text() : QString());
    event->acceptProposedAction();
}

// The drop payload is a JSON object naming a window type ("windowTypeId": inserted as a sub window
// type) and/or a material type ("materialTypeId": a material of that type placed at the drop point).
void XOpenglEs20Widget::DropPayload(const QString& text)
{
    if (!windowType)
        return;
    const QVector3D p = GetOpenglParam()->cursorWorld;
    const QJsonObject payload = XJsonTool::StringToJsonObject(text);
    // A missing key or a value that is not a string yields NULL_STRING, the marker both checks
    // below compare with.
    const QString windowTypeId = payload.value(QStringLiteral("windowTypeId")).toString(NULL_STRING);
    const QString materialTypeId = payload.value(QStringLiteral("materialTypeId")).toString(NULL_STRING);
    if (windowTypeId != NULL_STRING) {
        // One above the highest index in use: with a highest index of 7 the name is "sub8".
        const QString name = QStringLiteral("sub") + QString::number(windowType->GetSubMaxIndex() + 1);
        BeginCreateSubWindowType(NULL_STRING, windowTypeId, name, p);
    }
    // A payload with only a window type ends here; the signals and the redraw below belong to the
    // material.
    if (materialTypeId == NULL_STRING)
        return;
    qav::entity::customer::XEnterpriseEntity* enterprise = windowType->GetParentByEnterprise();
    if (!enterprise)
        return;
    qav::entity::material::XMaterialTypeEntity* type = enterprise->GetMaterialTypeById(materialTypeId);
    if (!type)
        return;
    // The highest index is asked for again, since a sub window type from the same payload may have
    // been added just above.
    XOpenglBaseEntity* material =
        CreatePlacedMaterial(type->GetType(), windowType->GetId(), materialTypeId, windowType->GetSubMaxIndex() + 1);
    if (!material) {
        X_LOG_INFO << QStringLiteral("未处理的材料类型");
    } else {
        // The base point is set and the material appended before its undo step is recorded;
        // AddOperation comes last, after DropUnreachableDeleteRecords.
        material->SetBasePoint(p);
        windowType->AppendSub(material);
        material->AddGiveUpAndRedo(1);
        DropUnreachableDeleteRecords(true);
        AddOperation(material);
    }
    emit OnChanged();
    emit SendEdit();
    isEntityBufferDirty = true;
    update();
}

// ---- view coordinates

bool XOpenglEs20Widget::GetWorldCoordinateByViewPlane(const QVector2D& ndc, QVector3D& world, XInfo& info)
{
    XOpenglParam* param = GetOpenglParam();
    const QMatrix4x4 inverse = param->GetPVMMatrix().inverted();
    // Depth -1 and 1 are the near and far ends of the view volume in normalized coordinates;
    // mapped back through the inverse matrix they give two points on the line under the cursor.
    const QVector3D nearPoint = inverse.map(QVector3D(ndc, -1));
    const QVector3D farPoint = inverse.map(QVector3D(ndc, 1));
    // The plane through the eye, perpendicular to the line of sight; computed relative to the eye.
    const QVector3D eye = param->eye;
    const QVector3D normal = (param->centre - eye).normalized();
    QVector3D cross;
    // On failure world keeps its old value and info goes back to the caller; nothing is sent from
    // here.
    if (!XGeometricTool::GetLinePlaneCrossP3D(nearPoint - eye, farPoint - eye, normal, cross, info))
        return false;
    // Back from eye-relative to world coordinates: a crossing of (3, 2, 0) with the eye at (0, 0,
    // 10) gives (3, 2, 10).
    world = cross + eye;
    return true;
}

QVector3D XOpenglEs20Widget::GetWorldCoordinateByXoy(const QVector2D& ndc)
{
    const QMatrix4x4 inverse = GetOpenglParam()->GetPVMMatrix().inverted();
    const QVector3D farPoint = inverse.map(QVector3D(ndc, 1));
    const QVector3D nearPoint = inverse.map(QVector3D(ndc, -1));
    QVector3D cross;
    XInfo info;
    // The normal (0, 0, 1) stands for the plane z = 0, so the result is where the line under the
    // cursor meets the drawing plane.
    if (!XGeometricTool::GetLinePlaneCrossP3D(farPoint, nearPoint, QVector3D(0, 0, 1), cross, info)) {
        // Unlike GetWorldCoordinateByViewPlane, a failure is reported here and the origin is
        // returned, so the caller gets no separate sign of it.
        emit SendCommandMsg(info);
        return QVector3D();
    }
    return cross;
}

} // namespace qav::ui::custom
