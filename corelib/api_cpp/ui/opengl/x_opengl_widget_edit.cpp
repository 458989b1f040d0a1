// The interactive OpenGL widget: handle editing, move, rotate and typed input.
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_widget.h"

namespace qav::ui::custom {

using namespace qav::core;

namespace {
// Turns mouse events and typed values into edits of the selected entities: handle drags, moves,
// and rotations in 2-D and 3-D. The current state picks the operation, and operationStep or the
// isRotate3D flags say which input it waits for. An edit is bracketed by AddGiveUpAndRedo(2)
// before and AddGiveUpAndRedo(3) after, and the changed entities go to AddOperation as one group,
// so a single undo covers them together. Moves and rotations do this in one go; a handle drag
// spans many mouse moves, so its entities wait in editedEntities_ until CommitPointOperation.
QList<int> Handles(const QMap<int, QVector3D>& grabbed) { return grabbed.keys(); }
} // namespace

// Walks the selection instead of the map's keys, because a QMap keyed by pointers sorts by
// address. A grabbed entity that is no longer selected is left out.
QVector<XOpenglBaseEntity*> XOpenGLWidget::GrabbedInSelectionOrder() const
{
    QVector<XOpenglBaseEntity*> out;
    for (XBaseEntity* entity : selectedEntityList) {
        auto* drawable = qobject_cast<XOpenglBaseEntity*>(entity);
        if (drawable && grabbedPointMap.contains(drawable))
            out.append(drawable);
    }
    return out;
}

// Opens the entity's edit record once per handle operation; only entities that got one are
// closed and recorded at the commit.
void XOpenGLWidget::MarkEdited(XOpenglBaseEntity* entity)
{
    // Runs on every call, also for an entity already listed; the loop below only keeps the entity
    // from entering the undo group twice.
    entity->AddGiveUpAndRedo(2);
    for (const QPointer<XOpenglBaseEntity>& edited : qAsConst(editedEntities_)) {
        if (edited == entity)
            return;
    }
    editedEntities_.append(entity);
}

// Ends a handle operation however it came about. With nothing grabbed it records and signals
// nothing and just returns to Select.
void XOpenGLWidget::CommitPointOperation()
{
    if (!grabbedPointMap.isEmpty()) {
        X_LOG_DEBUG << "操作点编辑";
        QVector<XOpenglBaseEntity*> group;
        for (const QPointer<XOpenglBaseEntity>& entity : qAsConst(editedEntities_)) {
            // The guarded pointer turns null when an entity is deleted in mid-operation; such an
            // entity is dropped from the group.
            if (!entity)
                continue;
            entity->AddGiveUpAndRedo(3);
            group.append(entity);
        }
        AddOperation(group);
        // Has to be read before the clear below, since it filters the selection by
        // grabbedPointMap.
        QVector<XOpenglBaseEntity*> grabbed = GrabbedInSelectionOrder();
        emit SendOperationPoint(grabbed);
        grabbedPointMap.clear();
        isEntityBufferDirty = true;
        isAuxiliaryBufferDirty = true;
        update();
        emit OnChanged();
        emit SendEdit();
    }
    editedEntities_.clear();
    StateSwitch(Select);
}

// In Select this tracks the handle under the cursor and grabs it; in PointEdit it applies the drag
// to the grabbed handles and ends it. Other states only get the auxiliary buffer marked dirty.
void XOpenGLWidget::BeginPointOperation(OperationSource source, const QVector3D& p)
{
    XOpenglParam* param = GetOpenglParam();
    if (state == Select) {
        if (source == MouseMove || source == MouseMoveShift) {
            hoverPointMap.clear();
            const QVector2D lt = param->GetLTSelectCursorPoint();
            const QVector2D rb = param->GetRBSelectCursorPoint();
            const QMatrix4x4 pvm = param->GetPVMMatrix();
            for (XBaseEntity* selected : qAsConst(selectedEntityList)) {
                auto* entity = qobject_cast<XOpenglBaseEntity*>(selected);
                if (!entity)
                    continue;
                QVector<XOperationPoint> handles;
                entity->GetOpenglVerticesOperationPointList(param, handles);
                for (const XOperationPoint& h : qAsConst(handles)) {
                    // The mapped point is in normalized coordinates like the cursor box, and z is
                    // set to 0 so that depth plays no part in the hit.
                    const QVector3D s = pvm.map(h.point);
                    if (h.flag && XGeometricTool::IsPointInCube(QVector3D(s.x(), s.y(), 0), QVector3D(lt, 0), QVector3D(rb, 0))) {
                        hoverPointMap[entity].insert(h.index, h.point);
                        // Stopping at the first hit here and after the entity leaves at most one
                        // entity with one handle in hoverPointMap, which is why firstKey() and
                        // first() are enough on a press.
                        break;
                    }
                }
                if (!hoverPointMap.isEmpty())
                    break;
            }
        } else if (source == MousePress && !hoverPointMap.isEmpty()) {
            XOpenglBaseEntity* e = hoverPointMap.firstKey();
            // An entity that already has handles grabbed with Shift keeps that set, so they are
            // dragged together; otherwise just the hovered handle is taken.
            if (!grabbedPointMap.contains(e))
                grabbedPointMap[e] = hoverPointMap[e];
            // The drag starts from the handle's own position, not from the cursor point p.
            dragLastPoint = dragStartPoint = hoverPointMap[e].first();
            editedEntities_.clear();
            StateSwitch(PointEdit);
        } else if (source == MousePressShift && !hoverPointMap.isEmpty()) {
            XOpenglBaseEntity* e = hoverPointMap.firstKey();
            const int h = hoverPointMap[e].firstKey();
            if (grabbedPointMap.contains(e)) {
                QMap<int, QVector3D>& handles = grabbedPointMap[e];
                // Shift toggles a handle. An entity whose last handle is released leaves the map,
                // so a non-empty map means that something is really grabbed.
                if (handles.contains(h))
                    handles.remove(h);
                else
                    handles.insert(h, hoverPointMap[e].first());
                if (handles.isEmpty())
                    grabbedPointMap.remove(e);
            } else {
                grabbedPointMap[e] = hoverPointMap[e];
            }
        }
        isAuxiliaryBufferDirty = true;
        return;
    }
    if (state != PointEdit) {
        isAuxiliaryBufferDirty = true;
        return;
    }
    const QVector<XOpenglBaseEntity*> grabbed = GrabbedInSelectionOrder();
    switch (source) {
    case MouseMove:
    case TypedInput:
        for (XOpenglBaseEntity* e : grabbed) {
            MarkEdited(e);
            e->OperationPointEdit(param, Handles(grabbedPointMap[e]), dragLastPoint, p);
        }
        // Edits are incremental: a drag from x 10 over 12 to 15 is applied as 10 to 12, then 12 to
        // 15. Without this line the first stretch would be applied again.
        dragLastPoint = p;
        isAuxiliaryBufferDirty = true;
        if (source == TypedInput)
            CommitPointOperation();
        break;
    case Cancel:
        // The restore is an edit too: it goes into a record of its own operation.
        for (XOpenglBaseEntity* e : grabbed) {
            MarkEdited(e);
            // Goes back in one edit from the last point to the start, 15 to 10 in a drag that
            // began at 10.
            e->OperationPointEdit(param, Handles(grabbedPointMap[e]), dragLastPoint, dragStartPoint);
        }
        CommitPointOperation();
        break;
    // The click applies no edit of its own; the position of the last move stands.
    case MousePress: CommitPointOperation(); break;
    case DeleteKey:
        for (XOpenglBaseEntity* e : grabbed) {
            MarkEdited(e);
            e->OperationPointDel(Handles(grabbedPointMap[e]));
        }
        // Emptied before the commit, so SendOperationPoint goes out with an empty list; the undo
        // group is unaffected, as it comes from editedEntities_.
        selectedEntityList.clear();
        CommitPointOperation();
        break;
    default: isAuxiliaryBufferDirty = true; break;
    }
}

// Step 0 checks the selection and prompts, step 1 takes the base point, step 2 takes the target
// and moves. Entities stay untouched until the target is picked, so Cancel has nothing to restore.
void XOpenGLWidget::BeginMove2D(OperationSource source, const QVector3D& p)
{
    const bool pick = source == MousePress || source == TypedInput;
    const QVector3D point = isCaught && pick ? catchData->point : p;
    switch (operationStep) {
    case 0:
        if (selectedEntityList.isEmpty()) {
            Message(10090, true);
            StateSwitch(Select);
            return;
        }
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10091), XOpenglUserInputWidget::Point);
        Message(10091);
        operationStep = 1;
        BeginCatchEntity(true, CatchPoint);
        break;
    case 1:
        if (pick) {
            moveBasePoint = point;
            inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10294), XOpenglUserInputWidget::Point);
            operationStep = 2;
        } else if (source == Cancel) {
            StateSwitch(Select);
        }
        break;
    case 2:
        if (pick) {
            // Base (10, 5, 0) and target (13, 9, 0) move each entity by (3, 4, 0).
            const QVector3D d = point - moveBasePoint;
            QVector<XBaseEntity*> group;
            for (XBaseEntity* entity : qAsConst(selectedEntityList)) {
                auto* drawable = qobject_cast<XOpenglBaseEntity*>(entity);
                if (!drawable)
                    continue;
                drawable->AddGiveUpAndRedo(2);
                drawable->Move(d.x(), d.y(), d.z());
                drawable->AddGiveUpAndRedo(3);
                group.append(drawable);
            }
            AddOperation(group);
            emit OnChanged();
            emit SendEdit();
            isEntityBufferDirty = true;
            isAuxiliaryBufferDirty = true;
            update();
            StateSwitch(Select);
        } else if (source == MouseMove) {
            // The rubber band from the base point to the cursor is an auxiliary item and has to be
            // rebuilt as the cursor moves.
            isAuxiliaryBufferDirty = true;
        } else if (source == Cancel) {
            StateSwitch(Select);
        }
        break;
    default: break;
    }
}

// Follows the steps of BeginMove2D, but the last one needs a typed angle. p matters only in step 1
// and degrees only in step 2; the axis is fixed to z.
void XOpenGLWidget::BeginRotate2D(OperationSource source, const QVector3D& p, float degrees)
{
    const bool pick = source == MousePress || source == TypedInput;
    const auto finish = [this] {
        inputWidget->SetState(XOpenglUserInputWidget::Hide, QString());
        StateSwitch(Select);
    };
    switch (operationStep) {
    case 0:
        if (selectedEntityList.isEmpty()) {
            Message(10090);
            StateSwitch(Select);
            return;
        }
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10091), XOpenglUserInputWidget::Point);
        Message(10091);
        operationStep = 1;
        BeginCatchEntity(true, CatchPoint);
        break;
    case 1:
        if (pick) {
            rotateBasePoint = isCaught ? catchData->point : p;
            inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(1025), XOpenglUserInputWidget::Number);
            operationStep = 2;
        } else if (source == Cancel) {
            finish();
        }
        break;
    case 2:
        if (source == TypedInput && !selectedEntityList.isEmpty()) {
            QVector<XBaseEntity*> group;
            for (XBaseEntity* entity : qAsConst(selectedEntityList)) {
                auto* drawable = qobject_cast<XOpenglBaseEntity*>(entity);
                if (!drawable)
                    continue;
                drawable->AddGiveUpAndRedo(2);
                drawable->Rotate(rotateBasePoint, QStringLiteral("z"), degrees);
                drawable->AddGiveUpAndRedo(3);
                group.append(drawable);
            }
            AddOperation(group);
            isEntityBufferDirty = true;
            isAuxiliaryBufferDirty = true;
            update();
            emit OnChanged();
            emit SendEdit();
        }
        finish();
        break;
    default: break;
    }
}

void XOpenGLWidget::BeginRotate3D(float degrees)
{
    // Rotate3DInput raises these flags one by one, so an incomplete input sequence cannot rotate
    // anything.
    if (selectedEntityList.isEmpty() || !(isRotate3DBase && isRotate3DAxis && isRotate3DAngle && isRotate3DDone))
        return;
    QVector<XBaseEntity*> group;
    for (XBaseEntity* entity : qAsConst(selectedEntityList)) {
        auto* drawable = qobject_cast<XOpenglBaseEntity*>(entity);
        if (!drawable)
            continue;
        drawable->AddGiveUpAndRedo(2);
        drawable->Rotate(rotateBasePoint, rotateAxis, degrees);
        drawable->AddGiveUpAndRedo(3);
        group.append(drawable);
    }
    AddOperation(group);
    isEntityBufferDirty = true;
    isAuxiliaryBufferDirty = true;
    update();
    emit OnChanged();
    emit SendEdit();
}

// Each flag opens the next question: base point, axis, angle. For example (0, 0, 0), then y, then
// 90. An answer with the wrong number of values is ignored and the same question stays open.
void XOpenGLWidget::Rotate3DInput(const QList<QVariant>& values)
{
    if (isRotate3DBase && !isRotate3DAxis) {
        if (values.size() != 3)
            return;
        rotateBasePoint = QVector3D(values[0].toFloat(), values[1].toFloat(), values[2].toFloat());
        isRotate3DAxis = true;
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10138), XOpenglUserInputWidget::Word);
    } else if (isRotate3DAxis && !isRotate3DAngle) {
        if (values.size() != 1)
            return;
        const QString axis = values[0].toString();
        // The match is exact and case-sensitive; other text, including Y, falls back to x.
        rotateAxis = axis == QLatin1String("y") || axis == QLatin1String("z") ? axis : QStringLiteral("x");
        isRotate3DAngle = true;
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(189), XOpenglUserInputWidget::Number);
    } else if (isRotate3DAngle) {
        if (values.size() != 1)
            return;
        // Must precede the call, because BeginRotate3D returns early unless all four flags are
        // set.
        isRotate3DDone = true;
        BeginRotate3D(values[0].toFloat());
        ClearRotate3D();
        StateSwitch(Select);
    }
}

void XOpenGLWidget::UserInput(const QList<QVariant>& values)
{
    switch (state) {
    case PointEdit:
        // Too few values are ignored. Text that is not a number becomes 0, as toFloat() gives no
        // other sign here.
        if (values.size() >= 3)
            BeginPointOperation(TypedInput, QVector3D(values[0].toFloat(), values[1].toFloat(), values[2].toFloat()));
        break;
    case Move:
        if (values.size() >= 2)
            BeginMove2D(TypedInput, QVector3D(values[0].toFloat(), values[1].toFloat(), 0));
        break;
    case Rotate:
        // One number is passed as an angle with a zero point, two or more as a point with 90
        // degrees. The step decides which is read, so a pair typed in step 2 turns the selection
        // by 90 degrees.
        if (values.size() == 1)
            BeginRotate2D(TypedInput, QVector3D(), values[0].toFloat());
        else if (values.size() >= 2)
            BeginRotate2D(TypedInput, QVector3D(values[0].toFloat(), values[1].toFloat(), 0), 90.0f);
        break;
    case Rotate3D: Rotate3DInput(values); break;
    default: break;
    }
}

void XOpenGLWidget::UserInputCancel()
{
    if (state == Select || state == CancelSelect) {
        selectedEntityList.clear();
        isRangeSelecting = false;
        isAuxiliaryBufferDirty = true;
        update();
    } else if (state == PointEdit) {
        // The cursor position only fills the parameter; Cancel restores from dragStartPoint.
        BeginPointOperation(Cancel, GetOpenglParam()->cursorWorld);
    }
}

} // namespace qav::ui::custom
