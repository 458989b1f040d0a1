// The interactive OpenGL widget: picking, selection, snapping, polar tracking and the undo history.
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/ui/opengl/x_opengl_widget.h"
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace qav::ui::custom {

using namespace qav::core;

namespace {
// Turns mouse input on the OpenGL view into selected entities, tracks polar axes around a base
// point, and keeps an undo list. The hover timeout and range selection share one area query, which
// maps each drawn item back to an entity, preferring its owner to its creator. A press takes the
// highlighted entity, or else opens or closes a selection range. Polar tracking must build its
// axes before a cursor check can catch one. The undo list holds guarded pointers in groups, with
// an index on the last applied group.
XOpenglBaseEntity* EntityOf(const XOpenglItemBase* item)
{
    if (auto* owner = qobject_cast<XOpenglBaseEntity*>(item->GetOwnerEntity()))
        return owner;
    return item->GetCreateEntity();
}
} // namespace

// ---- picking

void XOpenGLWidget::QueryByRange(QVector<XOpenglBaseEntity*>& result, const QPoint& p1, const QPoint& p2, bool single)
{
    // With the flag off, result stays as the caller passed it, so hover and range selection both
    // find nothing.
    if (!isHighlightTimer)
        return;
    const QSize size = GetOpenglParam()->viewSize;
    const QVector2D a = XGeometricTool::GetScreenNormalized(p1, size);
    const QVector2D b = XGeometricTool::GetScreenNormalized(p2, size);
    const QVector<QVector2D> area{a, QVector2D(b.x(), a.y()), b, QVector2D(a.x(), b.y())};
    // The horizontal direction from p1 to p2 picks the rule. Left to right sets window, where an
    // entity stays only if every tested item of it hits; otherwise one hit is enough. The hover
    // query passes cursor + k first and cursor - k second, so it works by the one-hit rule.
    const bool window = p1.x() < p2.x();
    const QVector2D areaMin(qMin(a.x(), b.x()), qMin(a.y(), b.y()));
    const QVector2D areaMax(qMax(a.x(), b.x()), qMax(a.y(), b.y()));
    QVector<XOpenglItemBase*> items;
    for (XOpenglVerticesItem* item : GetEntityItemList())
        items.append(item);
    for (XOpenglVerticesItem* item : GetAllAssemblyItemList())
        items.append(item);
    for (XOpenglTexturesItem* item : GetAllAssemblyTexturesItemList())
        items.append(item);
    QVector<XOpenglBaseEntity*> found;
    // Entities that failed the window rule. They are remembered so that a later hit on another of
    // their items cannot bring them back.
    QVector<XOpenglBaseEntity*> excluded;
    for (XOpenglItemBase* item : qAsConst(items)) {
        XOpenglBaseEntity* entity = EntityOf(item);
        if (!entity || excluded.contains(entity) || (!window && found.contains(entity)))
            continue;
        // Material entities can be picked only while isEditMaterial is set, and the others only
        // while it is not.
        const bool material = qobject_cast<XOpenglMaterialBaseEntity*>(entity) != nullptr;
        if (material != isEditMaterial)
            continue;
        // An item whose projected box misses the area (by more than the tests' 0.01 tolerance)
        // cannot touch it: the box check spares the exact test for most items of a large scene.
        const bool apart = item->GetNormalizedPointList().isEmpty()
            || item->GetNormalizedMinPoint().x() > areaMax.x() + 0.01f || item->GetNormalizedMaxPoint().x() < areaMin.x() - 0.01f
            || item->GetNormalizedMinPoint().y() > areaMax.y() + 0.01f || item->GetNormalizedMaxPoint().y() < areaMin.y() - 0.01f;
        double depth = 1.0;
        bool lineHit = false;
        if (!apart && item->GetContactByNormalized(area, window, depth, lineHit)) {
            // In a single pick a line hit ends the search at once and wins over entities already
            // in found, whatever their depth.
            if (lineHit && single) {
                entity->SetToEyeLength(depth);
                result.append(entity);
                return;
            }
            if (window && found.contains(entity)) {
                // An entity with several hit items keeps the smallest depth, that of its nearest
                // one.
                entity->SetToEyeLength(qMin(entity->GetToEyeLength(), depth));
                continue;
            }
            entity->SetToEyeLength(depth);
            found.append(entity);
        } else if (window) {
            // An item ruled out by the box check lands here too. If an entity's items hit, miss
            // and hit in turn, the first adds it, the second removes it, and the third is skipped
            // by the check at the top of the loop.
            excluded.append(entity);
            found.removeAll(entity);
        }
    }
    // Overlapping hits are settled by the smallest eye length. With exactly one hit there is
    // nothing to compare, and it is added by the last line.
    if (single && found.size() > 1) {
        XOpenglBaseEntity* nearest = found.first();
        for (XOpenglBaseEntity* entity : qAsConst(found)) {
            if (entity->GetToEyeLength() < nearest->GetToEyeLength())
                nearest = entity;
        }
        result.append(nearest);
        return;
    }
    result += found;
}

void XOpenGLWidget::OnHighlightTimeout()
{
    const XOpenglParam& p = *GetOpenglParam();
    const int k = p.selectCursorSize / 2;
    QVector<XOpenglBaseEntity*> list;
    QueryByRange(list, p.cursorPos + QPoint(k, k), p.cursorPos - QPoint(k, k), true);
    if (!list.isEmpty()) {
        XOpenglBaseEntity* hit = list.first();
        if (hit == highlightEntity || selectedEntityList.contains(hit))
            return;
        highlightEntity = hit;
    } else if (highlightEntity) {
        highlightEntity = nullptr;
    } else {
        return;
    }
    // Reached only when the highlight has changed, so a pointer resting on one entity does not
    // repaint at each timeout.
    isAuxiliaryBufferDirty = true;
    update();
}

void XOpenGLWidget::SelectByMouse(QMouseEvent* event)
{
    // A press that comes before the hover query of the pointer's last move (a quick click after a
    // move) picks under the pointer now, not what was highlighted where the pointer was before.
    if (highlightTimer->isActive()) {
        // Stopped before the direct call, so that the pending timeout does not run the same query
        // again.
        highlightTimer->stop();
        OnHighlightTimeout();
    }
    if (highlightEntity) {
        if (!selectedEntityList.contains(highlightEntity)) {
            selectedEntityList.append(highlightEntity);
            highlightEntity = nullptr;
        }
    } else if (!contextMenu->isVisible()) {
        // A range takes two presses: the first stores the corner and sets the flag, the second
        // clears the flag and queries the area.
        if (isRangeSelecting) {
            isRangeSelecting = false;
            QVector<XOpenglBaseEntity*> list;
            QueryByRange(list, rangeStart, rangeEnd, false);
            for (XOpenglBaseEntity* entity : qAsConst(list)) {
                if (!selectedEntityList.contains(entity))
                    selectedEntityList.append(entity);
            }
        } else if (hoverPointMap.isEmpty()) {
            rangeStart = rangeEnd = event->pos();
            isRangeSelecting = true;
            highlightTimer->stop();
        }
    }
    isAuxiliaryBufferDirty = true;
    update();
    // The first press of a range only opens it, so no selection is reported yet.
    if (isRangeSelecting)
        return;
    emit SendSelected(QVector<XBaseEntity*>(selectedEntityList));
    // An empty selection is still emitted above, but a point operation needs at least one entity.
    // The modifier test is exact: Shift held together with Ctrl counts as a plain press.
    if (!selectedEntityList.isEmpty())
        BeginPointOperation(event->modifiers() == Qt::ShiftModifier ? MousePressShift : MousePress,
                            GetOpenglParam()->cursorWorld);
}

void XOpenGLWidget::BeginCatchEntity(bool on, XOpenGLCatchEntityType type)
{
    isCatchEntity = on;
    catchData->catchType = type;
}

// ---- polar tracking

void XOpenGLWidget::BeginCatchByPolarAxis(bool on, const QVector3D& base)
{
    const XOpenglParam& p = *GetOpenglParam();
    isPolarTracking = on;
    polarBasePoint = base;
    const QMatrix4x4 pvm = p.GetPVMMatrix();
    polarBaseScreen = XGeometricTool::GetSpaceScreen(pvm, p.viewSize, base);
    // Cleared before the test of on, so that switching tracking off leaves no old axes to catch.
    polarWorldMap.clear();
    polarScreenMap.clear();
    if (!on)
        return;
    const QVector3D r0 = base + QVector3D(float(polarAxisLength), 0, 0);
    // Both maps must get the same angle keys: the cursor check finds an axis in the screen map and
    // looks up its world point by that key.
    const auto store = [&](float angle, const QVector3D& point) {
        polarWorldMap.insert(angle, point);
        polarScreenMap.insert(angle, XGeometricTool::GetSpaceScreen(pvm, p.viewSize, point));
    };
    store(0.0f, r0);
    // Screen length of the 0 degree axis, which later converts a cursor distance in pixels to a
    // world distance.
    polarAxisPixels = int(XGeometricTool::GetDistance(polarBaseScreen, polarScreenMap.value(0.0f)));
    // Only the steps that tracking uses build axes: a tiny step stored earlier would never reach
    // a full turn (the float sum stops growing) and fill memory.
    const float step = float(p.polarIncrementAngle);
    if (p.polarIncrementAngle >= 1.0 && p.polarIncrementAngle <= 91.0) {
        QMatrix4x4 rz;
        // QMatrix4x4 applies the last added step first: a point is moved by -base, turned about Z,
        // then moved back.
        rz.translate(base);
        rz.rotate(step, 0, 0, 1);
        rz.translate(-base);
        QVector3D point = r0;
        // Each pass turns the previous point by one more step. A step of 90 stores 90, 180 and
        // 270; the limit of 359.5 keeps a full turn from storing the 0 degree axis twice, even
        // with float rounding.
        for (float a = step; a < 359.5f; a += step) {
            point = rz.map(point);
            store(a, point);
        }
    }
    for (double extra : p.polarAdditionalAngles) {
        QMatrix4x4 r;
        r.translate(base);
        r.rotate(float(extra), 0, 0, 1);
        r.translate(-base);
        store(float(extra), r.map(r0));
    }
}

void XOpenGLWidget::CatchByPolarAxis()
{
    const XOpenglParam& p = *GetOpenglParam();
    // The pixel length is a divisor below, so zero must not get past this point.
    if (p.polarIncrementAngle < 1.0 || p.polarIncrementAngle > 91.0 || polarAxisPixels <= 0)
        return;
    QVector<QPoint> rect;
    p.GetSelectRect(rect);
    const int length = 2 * p.viewSize.width();
    for (auto it = polarScreenMap.cbegin(); it != polarScreenMap.cend(); ++it) {
        // An axis seen end-on projects onto the base point and has no direction on the screen.
        if (it.value() == polarBaseScreen)
            continue;
        // Lengthened to twice the view width, so that the cursor can catch the axis beyond its
        // stored end point.
        const QPoint end = XGeometricTool::GetPointByLine(polarBaseScreen, it.value(), length);
        if (!XGeometricTool::GetContactLineAndPolygons(polarBaseScreen, end, rect))
            continue;
        const double d = XGeometricTool::GetDistance(polarBaseScreen, p.cursorPos);
        polarPointScreen = XGeometricTool::GetPointByLine(polarBaseScreen, end, int(d));
        // Scales pixels to world units: with polarAxisPixels at 200, a cursor 50 pixels from the
        // base gives a quarter of polarAxisLength along the axis.
        polarPoint = XGeometricTool::GetPointByLine3D(polarBasePoint, polarWorldMap.value(it.key()),
                                                      d / polarAxisPixels * polarAxisLength);
        isPolarPoint = true;
        polarAngle = it.key();
        return;
    }
}

bool XOpenGLWidget::GetPolarAxisPoint(QVector3D& out) const
{
    if (isPolarPoint)
        out = polarPoint;
    return isPolarPoint;
}

// ---- undo history

void XOpenGLWidget::AddOperation(QVector<XBaseEntity*>& group)
{
    // QPointer turns null when its entity is deleted, which is what lets undo and redo skip it.
    QVector<QPointer<XBaseEntity>> guarded;
    for (XBaseEntity* entity : qAsConst(group)) {
        if (entity)
            guarded.append(entity);
    }
    if (guarded.isEmpty())
        return;
    // A new group discards the undone ones. With five groups and two undone the index is 2: the
    // list shrinks to three, the new group becomes the fourth, and the index moves to 3.
    if (operationIndex < operationList.size() - 1)
        operationList.resize(operationIndex + 1);
    operationList.append(guarded);
    // Cut with the old index, before it moves on, so that serials and groups stay aligned. The
    // counter only rises here, so a group that replaces an undone one gets a different serial.
    operationSerials.resize(operationIndex + 1);
    operationSerials.append(++lastOperationSerial);
    operationIndex = operationList.size() - 1;
}

void XOpenGLWidget::AddOperation(QVector<XOpenglBaseEntity*>& group)
{
    QVector<XBaseEntity*> converted;
    for (XOpenglBaseEntity* entity : qAsConst(group))
        converted.append(entity);
    AddOperation(converted);
}

void XOpenGLWidget::AddOperation(XBaseEntity* entity)
{
    // The overload takes a non-const reference and needs a named vector. A null entity is dropped
    // there and records nothing.
    QVector<XBaseEntity*> group{entity};
    AddOperation(group);
}

// An entity deleted by its owner since the group was recorded is skipped.
void XOpenGLWidget::GiveUp()
{
    if (operationIndex < 0 || operationIndex >= operationList.size())
        return;
    for (const QPointer<XBaseEntity>& entity : qAsConst(operationList[operationIndex])) {
        if (entity)
            entity->GiveUp();
    }
    // The group stays in the list for Redo; only the index moves, down to -1 once everything is
    // undone.
    --operationIndex;
}

void XOpenGLWidget::Redo()
{
    // Also covers an empty history, where the index of -1 equals size - 1.
    if (operationIndex >= operationList.size() - 1)
        return;
    for (const QPointer<XBaseEntity>& entity : qAsConst(operationList[operationIndex + 1])) {
        if (entity)
            entity->Redo();
    }
    ++operationIndex;
}

} // namespace qav::ui::custom
