// The section editor: states, drawing, clipboard, reference points and overlays.
#include "ui/opengl/x_material_section_opengl_widget.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_catch_data.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include "ui/opengl/x_section_overlay.h"
#include <QPainter>
#include <QStandardPaths>
#include <limits>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::material::XSectionPolylineEntity;
using qav::entity::material::XSectionPolylinePointEntity;

// Keeps the outline list as a borrowed pointer: it is stored here, appended to later and not
// deleted in the destructor. A null list is accepted, so the methods that walk it test it first.
// The enterprise id is not a parameter; SetEnterpriseId supplies it afterwards.
XMaterialSectionOpenglWidget::XMaterialSectionOpenglWidget(const QString& materialTypeId, const QString& materialId,
                                                           const QVector2D& insertPoint,
                                                           const QVector2D& neutralAxisPoint,
                                                           QList<XSectionPolylineEntity*>* sectionPolylines,
                                                           QWidget* parent)
    : XOpenGLWidget(parent), materialTypeId(materialTypeId), materialId(materialId), insertPoint(insertPoint),
      neutralAxisPoint(neutralAxisPoint), sectionPolylines(sectionPolylines)
{
    // Without tracking, Qt reports moves only while a button is held, and the rubber line, the
    // paste and import previews and OnCurCoordinate would stand still between clicks.
    setMouseTracking(true);
    // Key events reach a widget only when it has focus. Copy, paste, delete and select-all in
    // keyPressEvent depend on this and on the setFocus in enterEvent.
    setFocusPolicy(Qt::StrongFocus);
    // Both actions are children of contextMenu, so Qt deletes them with the menu and the
    // destructor leaves them alone.
    copyAction = new QAction(XLanguage::Tr(391), contextMenu);
    pasteAction = new QAction(QStringLiteral("粘贴"), contextMenu);
    contextMenu->addAction(copyAction);
    contextMenu->addAction(pasteAction);
    connect(contextMenu, &QMenu::triggered, this, &XMaterialSectionOpenglWidget::RightTriggered);
    SetDxfOwner(enterpriseId, materialTypeId, materialId);
}

XMaterialSectionOpenglWidget::~XMaterialSectionOpenglWidget()
{
    // An outline still under construction belongs to this widget. FinishPolyline sets the pointer
    // to null when it hands the outline over, so a finished one is not deleted here.
    delete polylineBeingDrawn;
    // Likewise, PlacePreview empties the list once the outlines are placed, so what is left here
    // was pasted but not put down.
    qDeleteAll(pastePreviewList);
}

void XMaterialSectionOpenglWidget::SetEnterpriseId(const QString& id)
{
    enterpriseId = id;
    // The constructor passed the owner ids while enterpriseId still had its initial value, so they
    // are handed over again to make later imports carry the new one.
    SetDxfOwner(enterpriseId, materialTypeId, materialId);
}

// Counts outlines marked as deleted too, since they stay in the list. FinishPolyline and
// PasteFromClipboard derive new names from this number, so it does not drop when the user deletes
// an outline.
int XMaterialSectionOpenglWidget::GetSectionPolylineCount() const
{
    return sectionPolylines ? sectionPolylines->size() : 0;
}

// Asks the outlines in list order and returns the first match, or null when the list is null or no
// outline knows the id. Outlines marked as deleted are not filtered out, so a caller that cares
// must check.
XBaseEntity* XMaterialSectionOpenglWidget::GetEntityById(const QString& id) const
{
    if (!sectionPolylines)
        return nullptr;
    for (XSectionPolylineEntity* polyline : *sectionPolylines) {
        if (XBaseEntity* found = polyline->GetSubById(id))
            return found;
    }
    return nullptr;
}

void XMaterialSectionOpenglWidget::Message(const QString& text, XInfoType type)
{
    XInfo info(text, type);
    emit SendCommandMsg(info);
}

// ---------------------------------------------------------------- states and input

void XMaterialSectionOpenglWidget::StateSwitch(XOpenGLState s)
{
    // The base switch comes first because the Begin... calls below go by operationStep and expect
    // to start at step 0 of the new state.
    XOpenGLWidget::StateSwitch(s);
    switch (s) {
    case Select: setCursor(Qt::ArrowCursor); break;
    case CancelSelect: UserInputCancel(); break;
    case CreatePolyline:
        // A cancelled drawing can leave this flag set. Left true, it would make an early click of
        // the next drawing finish the outline instead of adding a point.
        isCloseOnClick = false;
        // The source and the zero point are placeholders: step 0 just sets up the prompt and
        // snapping, and reads neither.
        BeginCreatePolyline(MousePress, QVector3D(), {});
        break;
    // Here the source does matter, as step 0 opens the file dialog for MousePress alone. The zero
    // point is used too: the preview first appears with its base corner at the origin and follows
    // the cursor from the next move on.
    case ImportDxf: BeginImportDxf(MousePress, QVector3D()); break;
    // The enumerator needs its namespace: inside this class a plain GiveUp names the member
    // function. The same holds for Redo below. Both are one-shot commands, so the widget goes
    // straight back to Select.
    case qav::core::GiveUp:
        GiveUp();
        StateSwitch(Select);
        break;
    case qav::core::Redo:
        Redo();
        StateSwitch(Select);
        break;
    case InsertPoint: BeginSetInsertPoint(MousePress, QVector3D()); break;
    case NeutralAxisPoint: BeginSetNeutralAxis(MousePress, QVector3D()); break;
    case BreakSegment: BeginBreakPoint(MousePress); break;
    case ReversePoints: ReversePolyline(); break;
    default: break;
    }
}

void XMaterialSectionOpenglWidget::mousePressEvent(QMouseEvent* event)
{
    XOpenGLWidget::mousePressEvent(event);
    // Read after the base handler and copied, so the whole handler works with one position even if
    // a step below changes the view parameters.
    const QVector3D cursor = GetOpenglParam()->cursorWorld;
    if (event->button() == Qt::LeftButton) {
        switch (state) {
        case CreatePolyline: BeginCreatePolyline(MousePress, cursor, {}); break;
        case Paste: BeginCopyPel(MousePress, cursor); break;
        case ImportDxf: BeginImportDxf(MousePress, cursor); break;
        case InsertPoint: BeginSetInsertPoint(MousePress, cursor); break;
        case NeutralAxisPoint: BeginSetNeutralAxis(MousePress, cursor); break;
        case BreakSegment: BeginBreakPoint(MousePress); break;
        default: break;
        }
    } else if (event->button() == Qt::RightButton && state == Select && !isRangeSelecting) {
        ShowContextMenu(event->globalPos());
    }
    update();
}

void XMaterialSectionOpenglWidget::mouseReleaseEvent(QMouseEvent* event)
{
    XOpenGLWidget::mouseReleaseEvent(event);
    // Creation is the one state that needs the release: it places the first point and ends the
    // drag that bends a segment.
    if (event->button() == Qt::LeftButton && state == CreatePolyline)
        BeginCreatePolyline(MouseRelease, GetOpenglParam()->cursorWorld, {});
    isAuxiliaryBufferDirty = true;
}

void XMaterialSectionOpenglWidget::mouseMoveEvent(QMouseEvent* event)
{
    XOpenGLWidget::mouseMoveEvent(event);
    const QVector3D cursor = GetOpenglParam()->cursorWorld;
    emit OnCurCoordinate(cursor);
    switch (state) {
    case CreatePolyline:
        // The test is for the left button alone. Left together with another button counts as a
        // plain move and does not bend the segment.
        BeginCreatePolyline(event->buttons() == Qt::LeftButton ? MouseDrag : MouseMove, cursor, {});
        break;
    case Paste: BeginCopyPel(MouseMove, cursor); break;
    case ImportDxf: BeginImportDxf(MouseMove, cursor); break;
    default: break;
    }
    update();
}

void XMaterialSectionOpenglWidget::enterEvent(QEvent* event)
{
    XOpenGLWidget::enterEvent(event);
    setFocus();
    if (!selectedEntityList.isEmpty()) {
        // The signal gets a copy, so a slot that changes the selection while it runs does not
        // alter the list being passed around.
        const QVector<XBaseEntity*> selection = selectedEntityList;
        emit SendSelected(selection);
    }
}

// Routes typed values to the running command. Two or more values are read as x and y with z = 0,
// so "3" and "4" give (3, 4, 0); further values do not affect the point. A single value has a
// meaning in CreatePolyline alone, and the other states ignore it.
void XMaterialSectionOpenglWidget::UserInput(const QList<QVariant>& values)
{
    XOpenGLWidget::UserInput(values);
    const QVector3D typed = values.size() >= 2 ? QVector3D(values.at(0).toFloat(), values.at(1).toFloat(), 0)
                                               : QVector3D();
    switch (state) {
    case CreatePolyline:
        if (values.size() >= 2)
            BeginCreatePolyline(TypedInput, typed, values);
        else if (values.size() == 1)
            BeginCreatePolyline(TypedInput, GetOpenglParam()->cursorWorld, values);
        break;
    case Paste:
        if (values.size() >= 2)
            BeginCopyPel(TypedInput, typed);
        break;
    case ImportDxf:
        if (values.size() >= 2)
            BeginImportDxf(TypedInput, typed);
        break;
    case InsertPoint:
        if (values.size() >= 2)
            BeginSetInsertPoint(TypedInput, typed);
        break;
    case NeutralAxisPoint:
        if (values.size() >= 2)
            BeginSetNeutralAxis(TypedInput, typed);
        break;
    default: break;
    }
    update();
}

void XMaterialSectionOpenglWidget::UserInputCancel()
{
    XOpenGLWidget::UserInputCancel();
    // Creation gets its Cancel first so that it can report the abort. That may already switch to
    // Select, which is why the state is read again below instead of using an else.
    if (state == CreatePolyline)
        BeginCreatePolyline(Cancel, QVector3D(), {});
    if (state != Select)
        StateSwitch(Select);
    isAuxiliaryBufferDirty = true;
    update();
}

void XMaterialSectionOpenglWidget::RightTriggered(QAction* action)
{
    if (action == copyAction) {
        operationStep = 0;
        // Copying uses neither the source nor the point; CopySelection works from the selection
        // alone.
        BeginCopyPel(TypedInput, QVector3D());
    } else if (action == pasteAction) {
        StateSwitch(Paste);
        // StateSwitch has no case for Paste, so the step is set by hand. It must come after the
        // switch, and step 1 is the one that reads the clipboard.
        operationStep = 1;
        BeginCopyPel(TypedInput, GetOpenglParam()->cursorWorld);
    }
}

// Offers paste when the clipboard holds outlines of this editor, and copy when at least one whole
// outline is selected; selected points alone do not count. With neither, no menu appears.
void XMaterialSectionOpenglWidget::ShowContextMenu(const QPoint& globalPos)
{
    copyAction->setVisible(false);
    pasteAction->setVisible(false);
    if (!ReadClipboardSection().isEmpty())
        pasteAction->setVisible(true);
    for (XBaseEntity* entity : qAsConst(selectedEntityList)) {
        if (qobject_cast<XSectionPolylineEntity*>(entity)) {
            copyAction->setVisible(true);
            break;
        }
    }
    if (copyAction->isVisible() || pasteAction->isVisible()) {
        if (QAction* chosen = XModalHook::ExecMenu(contextMenu, globalPos))
            RightTriggered(chosen);
    }
}

void XMaterialSectionOpenglWidget::keyPressEvent(QKeyEvent* event)
{
    XOpenGLWidget::keyPressEvent(event);
    // An exact comparison: Ctrl+Shift+C is not treated as Ctrl+C, because Shift makes the
    // modifiers differ.
    const bool control = event->modifiers() == Qt::ControlModifier;
    if (control && event->key() == Qt::Key_A) {
        if (state != Select || !sectionPolylines)
            return;
        // Outlines marked for deletion are gone for the user: they cannot be selected.
        selectedEntityList.clear();
        for (XSectionPolylineEntity* polyline : qAsConst(*sectionPolylines)) {
            if (!polyline->GetIsDelEntityState())
                selectedEntityList.append(polyline);
        }
        isAuxiliaryBufferDirty = true;
        update();
    } else if (control && event->key() == Qt::Key_C) {
        operationStep = 0;
        BeginCopyPel(TypedInput, QVector3D());
    } else if (control && event->key() == Qt::Key_V) {
        StateSwitch(Paste);
        operationStep = 1;
        BeginCopyPel(TypedInput, GetOpenglParam()->cursorWorld);
    } else if (event->key() == Qt::Key_Delete) {
        if (state != Select || selectedEntityList.isEmpty())
            return;
        // Works on a copy because the member list is cleared below, while the operation needs the
        // complete group.
        QVector<XBaseEntity*> group = selectedEntityList;
        for (XBaseEntity* entity : group) {
            // Deleting just marks the entity. It stays in its list so that the step can be undone,
            // and drawing and Ctrl+A skip marked outlines.
            entity->SetEntityDel();
            entity->AddGiveUpAndRedo(4);
        }
        // The group is added in one call, so deleting three outlines is one operation and not
        // three.
        AddOperation(group);
        selectedEntityList.clear();
        // The label is drawn for the highlighted entity, so a deleted one must not stay
        // highlighted.
        highlightEntity = nullptr;
        emit OnChanged();
        isEntityBufferDirty = true;
        isAuxiliaryBufferDirty = true;
        update();
    } else if (event->key() == Qt::Key_F5) {
        UpdateBuffer();
    } else if (!control && event->key() != Qt::Key_Space && event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
    }
}

// ---------------------------------------------------------------- creating an outline

QString XMaterialSectionOpenglWidget::GetPointStepText()
{
    // The letters c and g shown here are the words BeginCreatePolyline compares against. Change
    // them in both places or the prompt will offer keys that do nothing.
    return XLanguage::Tr(10010) + QStringLiteral("[") + XLanguage::Tr(728) + QStringLiteral("(c)/") + XLanguage::Tr(815)
           + QStringLiteral("(g)]");
}

// Mouse moves call this with false: they come in streams, and a message for each would flood the
// command output. Clicks and typed input pass true.
void XMaterialSectionOpenglWidget::PromptPointStep(bool withMessage)
{
    const QString text = GetPointStepText();
    inputWidget->SetState(XOpenglUserInputWidget::Input, text, XOpenglUserInputWidget::WordOrPoint);
    if (withMessage)
        Message(text);
}

// Adds a vertex to the outline being drawn, which must not be null. The z of the given position is
// dropped, as a section is flat, and the polar axis is moved to the new vertex so that the next
// segment is guided from there.
void XMaterialSectionOpenglWidget::AppendPointToConstruction(const QVector3D& world)
{
    auto* point = new XSectionPolylinePointEntity(polylineBeingDrawn->GetId(), world.x(), world.y(), 0.0);
    // The size is read before the append, so the sort value equals the zero-based index: the
    // fourth vertex gets 3.
    point->SetSort(polylineBeingDrawn->GetPointSize());
    polylineBeingDrawn->AppendPoint(point);
    BeginCatchByPolarAxis(true, QVector3D(world.x(), world.y(), 0));
}

// Closes the outline and hands it to the undo list and the section. Snapping is turned off first,
// and the member pointer is cleared before the outline is passed on, so neither the destructor nor
// the next drawing deletes an outline that is now in use.
void XMaterialSectionOpenglWidget::FinishPolyline()
{
    BeginCatchByPolarAxis(false, QVector3D());
    BeginCatchEntity(false, CatchPoint);
    XSectionPolylineEntity* polyline = polylineBeingDrawn;
    polylineBeingDrawn = nullptr;
    isCloseOnClick = false;
    polyline->SetIsLoop(true);
    polyline->SubSort();
    // Named before it is appended: with 3 outlines in the list the new one is called "4".
    polyline->SetName(QString::number(GetSectionPolylineCount() + 1));
    polyline->AddGiveUpAndRedo(1);
    AddOperation(polyline);
    if (sectionPolylines)
        sectionPolylines->append(polyline);
    emit OnChanged();
    isEntityBufferDirty = true;
    StateSwitch(Select);
}

// Step machine for drawing an outline. Step 0 sets up prompt and snapping, step 1 waits for the
// first vertex, and step 2 adds vertices until the outline is closed or cancelled. The caller
// passes what happened as the source, so mouse and keyboard share one path.
void XMaterialSectionOpenglWidget::BeginCreatePolyline(OperationSource source, const QVector3D& point,
                                                      const QList<QVariant>& values)
{
    switch (operationStep) {
    case 0:
        setCursor(Qt::CrossCursor);
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10011), XOpenglUserInputWidget::Point);
        Message(XLanguage::Tr(10011));
        // A cancelled drawing is not freed when it is cancelled but here, at the next start, or in
        // the destructor.
        delete polylineBeingDrawn;
        polylineBeingDrawn = nullptr;
        BeginCatchEntity(true, CatchPoint);
        operationStep = 1;
        break;
    case 1:
        // The first vertex is set on release, not on press. A press would move on to step 2 while
        // the button is still down, and the following release would then be handled there.
        if (source == MouseRelease || source == TypedInput) {
            if (!polylineBeingDrawn) {
                polylineBeingDrawn = new XSectionPolylineEntity(enterpriseId, materialTypeId, materialId,
                                                                QStringLiteral("#FF000000"));
                polylineBeingDrawn->SetIsLoop(false);
            }
            // A snapped point takes precedence over the position passed in.
            const XCatchData* caught = GetCatchEntity();
            AppendPointToConstruction(caught ? caught->point : point);
            inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10010), XOpenglUserInputWidget::WordOrPoint);
            Message(XLanguage::Tr(10010));
            operationStep = 2;
        } else if (source == Cancel) {
            Message(XLanguage::Tr(16));
            StateSwitch(Select);
        }
        break;
    case 2: {
        isAuxiliaryBufferDirty = true;
        if (!polylineBeingDrawn)
            break;
        const QList<XSectionPolylinePointEntity*>& points = polylineBeingDrawn->GetPointList();
        switch (source) {
        case MousePress: {
            // The preceding mouse move found the cursor on the first vertex, so this click closes
            // the outline and adds no vertex. Returning at once matters, as FinishPolyline has
            // already given the outline away.
            if (isCloseOnClick) {
                FinishPolyline();
                return;
            }
            QVector3D v = point;
            if (const XCatchData* caught = GetCatchEntity())
                v = caught->point;
            else
                GetPolarAxisPoint(v);
            AppendPointToConstruction(v);
            PromptPointStep(true);
            break;
        }
        case MouseDrag:
            // The press has already added the last vertex. Dragging moves it along and gives the
            // segment leading to it a fixed bulge of 2/3, which the vertex at the segment's start
            // holds. With one vertex there is no segment to bend.
            if (points.size() >= 2) {
                points.last()->SetX(point.x());
                points.last()->SetY(point.y());
                points.at(points.size() - 2)->SetBulge(2.0 / 3.0);
                // The vertex is moving, so the polar axis anchored at its old place is switched
                // off until the release.
                BeginCatchByPolarAxis(false, QVector3D());
            }
            break;
        case MouseRelease:
            // A non-zero bulge on the segment's start shows that a drag took place, so the axis
            // that the drag switched off is anchored again at the vertex's final place.
            if (points.size() >= 2 && !XGeometricTool::GetDoubleEqual(points.at(points.size() - 2)->GetBulge(), 0.0, 2))
                BeginCatchByPolarAxis(true, QVector3D(points.last()->GetX(), points.last()->GetY(), 0));
            break;
        case MouseMove:
            if (points.size() >= 2) {
                const XOpenglParam* param = GetOpenglParam();
                // The closing test is done in screen pixels, so the catch range around the first
                // vertex stays the same at each zoom level. The position is kept for
                // DrawCloseMarker.
                firstPointOnScreen = XGeometricTool::GetSpaceScreen(
                    param->GetPVMMatrix(), param->viewSize,
                    QVector3D(points.first()->GetX(), points.first()->GetY(), 0));
                QVector<QPoint> pickBox;
                param->GetSelectRect(pickBox);
                isCloseOnClick = XGeometricTool::GetPointInPolygon(pickBox, firstPointOnScreen);
                if (isCloseOnClick)
                    inputWidget->SetState(XOpenglUserInputWidget::Prompt, XLanguage::Tr(10436));
                else
                    PromptPointStep(false);
            }
            break;
        case TypedInput:
            // One value is a word or a distance: "c" closes, "g" takes back the last vertex, and a
            // number sets the length of the next segment. Anything else gives a message and leaves
            // the outline as it is.
            if (values.size() == 1) {
                const QString word = values.first().toString().trimmed();
                bool isNumber = false;
                const double distance = word.toDouble(&isNumber);
                if (word == QStringLiteral("c")) {
                    if (points.size() < 2) {
                        Message(XLanguage::Tr(10145));
                        X_LOG_DEBUG << QStringLiteral("多段线最少需要2个坐标点");
                        StateSwitch(Select);
                        return;
                    }
                    PromptPointStep(true);
                    FinishPolyline();
                    return;
                }
                if (word == QStringLiteral("g")) {
                    // The first vertex cannot be taken back, so the list is not empty when its
                    // last vertex is read below.
                    if (points.size() >= 2) {
                        polylineBeingDrawn->RemoveLastPoint();
                        const XSectionPolylinePointEntity* last = polylineBeingDrawn->GetPointList().last();
                        BeginCatchByPolarAxis(true, QVector3D(last->GetX(), last->GetY(), 0));
                    }
                } else if (isNumber && std::isfinite(distance) && !XGeometricTool::GetDoubleEqual(distance, 0.0, 2)) {
                    // For a single value UserInput passes the cursor position, which gives the
                    // direction here while the number gives the length. The polar axis may adjust
                    // that direction first.
                    QVector3D towards = point;
                    GetPolarAxisPoint(towards);
                    AppendPointToConstruction(
                        XGeometricTool::GetPointByLine3D(GetPolarAxisBasePoint(), towards, distance));
                } else {
                    Message(XLanguage::Tr(1041));
                }
            } else if (values.size() >= 2) {
                AppendPointToConstruction(point);
            }
            // An input without values changed nothing, so the prompt is not repeated for it.
            if (!values.isEmpty())
                PromptPointStep(true);
            break;
        case Cancel:
            Message(XLanguage::Tr(16));
            StateSwitch(Select);
            break;
        default: break;
        }
        break;
    }
    default: break;
    }
}

// ---------------------------------------------------------------- copy and paste

void XMaterialSectionOpenglWidget::BeginCopyPel(OperationSource source, const QVector3D& point)
{
    if (state == Paste) {
        if (operationStep == 1) {
            PasteFromClipboard(point);
        } else if (operationStep == 2) {
            isAuxiliaryBufferDirty = true;
            if (source == MousePress || source == TypedInput) {
                // The preview is moved to the final point before it is placed: typed coordinates
                // usually differ from the last cursor position.
                MovePreview(pastePreviewList, pasteBasePoint, point);
                const int placed = PlacePreview(pastePreviewList);
                Message(QStringLiteral("拷贝多边形") + QString::number(placed) + QStringLiteral("个"));
                StateSwitch(Select);
            } else if (source == MouseMove) {
                MovePreview(pastePreviewList, pasteBasePoint, point);
            } else {
                qDeleteAll(pastePreviewList);
                pastePreviewList.clear();
                StateSwitch(Select);
            }
        } else {
            X_LOG_INFO << QStringLiteral("未处理的命令步骤");
        }
        return;
    }
    if (operationStep == 0)
        CopySelection();
}

// Writes the selected outlines as JSON text to the system clipboard. Other selected entities, such
// as single points, are skipped; if no outline remains, the clipboard keeps its old content.
void XMaterialSectionOpenglWidget::CopySelection()
{
    QJsonArray list;
    for (XBaseEntity* entity : qAsConst(selectedEntityList)) {
        if (auto* polyline = qobject_cast<XSectionPolylineEntity*>(entity))
            list.append(polyline->ToJsonObject({}));
    }
    if (list.isEmpty())
        return;
    QJsonObject document;
    document.insert(QStringLiteral("list"), list);
    // ReadClipboardSection accepts text by this tag, so both places must use the same value.
    document.insert(QStringLiteral("type"), QStringLiteral("section"));
    QApplication::clipboard()->setText(QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)));
    Message(QStringLiteral("拷贝多边形") + QString::number(list.size()) + QStringLiteral("个到剪贴板"));
}

// Returns an empty object unless the clipboard holds JSON with the section tag. Ordinary text
// needs no check of its own: it fails to parse, gives an empty object, and its missing tag does
// not match.
QJsonObject XMaterialSectionOpenglWidget::ReadClipboardSection()
{
    // The copy writes UTF-8, so the paste reads UTF-8 (names and colours survive any locale).
    const QJsonDocument document = QJsonDocument::fromJson(QApplication::clipboard()->text().toUtf8());
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("type")).toString() != QStringLiteral("section"))
        return {};
    return object;
}

void XMaterialSectionOpenglWidget::PasteFromClipboard(const QVector3D& point)
{
    const QJsonObject document = ReadClipboardSection();
    if (document.isEmpty())
        return;
    // A preview left from a cancelled paste is still in the list and is freed before the new one
    // is built.
    qDeleteAll(pastePreviewList);
    pastePreviewList.clear();
    const QString name = QString::number(GetSectionPolylineCount() + 1);
    for (const QJsonValue& element : document.value(QStringLiteral("list")).toArray()) {
        if (!element.isObject())
            continue;
        auto* polyline = new XSectionPolylineEntity();
        polyline->InitByJson(element.toObject(), {});
        // Only the geometry comes from the clipboard: identity, enterprise and owners are ours.
        polyline->UpdateNewEntity();
        polyline->SetEnterpriseId(enterpriseId);
        polyline->SetMaterialTypeId(materialTypeId);
        polyline->SetMaterialId(materialId);
        polyline->SetName(name);
        pastePreviewList.append(polyline);
    }
    if (pastePreviewList.isEmpty())
        return;
    StartPreview(pastePreviewList, pasteBasePoint, point);
}

// ---------------------------------------------------------------- previews (paste and import)

void XMaterialSectionOpenglWidget::StartPreview(QList<XSectionPolylineEntity*>& preview, QVector3D& base,
                                                const QVector3D& point)
{
    float x = std::numeric_limits<float>::max();
    float y = std::numeric_limits<float>::max();
    for (const XSectionPolylineEntity* polyline : preview) {
        const QVector2D corner = polyline->GetLowerLeftBasePoint();
        x = qMin(x, corner.x());
        y = qMin(y, corner.y());
    }
    base = QVector3D(x, y, 0);
    setCursor(Qt::CrossCursor);
    const QString prompt = QStringLiteral("请指定插入基点坐标");
    inputWidget->SetState(XOpenglUserInputWidget::Input, prompt, XOpenglUserInputWidget::TwoNumbers);
    Message(prompt);
    // The two commands count differently: paste reads its data in step 1 and import in step 0, so
    // the following "move and place" step is 2 for one and 1 for the other.
    operationStep = state == Paste ? 2 : 1;
    isAuxiliaryBufferDirty = true;
    MovePreview(preview, base, point);
}

// Shifts the preview by the distance from base to point and then makes point the new base, so
// successive moves do not add up. From base (2, 1) to (10, 10) the shift is (8, 9); a next move to
// (12, 10) shifts by (2, 0). Base and outlines must change together.
void XMaterialSectionOpenglWidget::MovePreview(QList<XSectionPolylineEntity*>& preview, QVector3D& base,
                                               const QVector3D& point)
{
    QMatrix4x4 m;
    m.translate(point.x() - base.x(), point.y() - base.y(), 0);
    for (XSectionPolylineEntity* polyline : preview)
        polyline->MoveByMatrix(m);
    base = QVector3D(point.x(), point.y(), 0);
}

// Turns the preview into real outlines and returns their number. Each outline is added as an
// operation of its own, so placing three adds three. The list is emptied without deleting, because
// the outlines now live on in the section.
int XMaterialSectionOpenglWidget::PlacePreview(QList<XSectionPolylineEntity*>& preview)
{
    for (XSectionPolylineEntity* polyline : preview) {
        polyline->AddGiveUpAndRedo(1);
        AddOperation(polyline);
        if (sectionPolylines)
            sectionPolylines->append(polyline);
    }
    // Taken before the clear, which would make it 0.
    const int placed = preview.size();
    preview.clear();
    emit OnChanged();
    isEntityBufferDirty = true;
    return placed;
}

void XMaterialSectionOpenglWidget::BeginImportDxf(OperationSource source, const QVector3D& point)
{
    if (operationStep == 0) {
        // Mouse moves arrive in this step as well while no file is loaded, and they must not open
        // the dialog.
        if (source != MousePress)
            return;
        ClearDxfImport();
        const QString path = XModalHook::GetOpenFileName(
            this, XLanguage::Tr(10143), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
            QStringLiteral("DXF(*dxf)"));
        // After a cancelled dialog or a file that is not DXF, the step stays 0, so the next left
        // click asks for a file again.
        if (path.isEmpty() || !XFileTool::IsDxfFile(path).isDxf)
            return;
        XInfo info;
        if (!ReadDxfFile(path, info)) {
            // Nothing was read: the widget waits in this state for another file.
            emit SendCommandMsg(info);
            return;
        }
        StartPreview(dxfPreviewList, importBasePoint, point);
        return;
    }
    if (operationStep != 1) {
        X_LOG_INFO << QStringLiteral("未处理的命令步骤");
        return;
    }
    isAuxiliaryBufferDirty = true;
    if (source == MousePress || source == TypedInput) {
        MovePreview(dxfPreviewList, importBasePoint, point);
        const int placed = PlacePreview(dxfPreviewList);
        Message(QStringLiteral("导入多边形") + QString::number(placed) + QStringLiteral("个"));
        StateSwitch(Select);
    } else if (source == MouseMove) {
        MovePreview(dxfPreviewList, importBasePoint, point);
    } else {
        ClearDxfImport();
        StateSwitch(Select);
    }
}

// ---------------------------------------------------------------- reference points, break, reverse

void XMaterialSectionOpenglWidget::SetReferencePoint(bool isInsertPoint, OperationSource source, const QVector3D& point)
{
    isAuxiliaryBufferDirty = true;
    if (operationStep == 0) {
        setCursor(Qt::CrossCursor);
        inputWidget->SetState(XOpenglUserInputWidget::Input,
                              XLanguage::Tr(isInsertPoint ? 10286 : 10452) + XLanguage::Tr(209),
                              XOpenglUserInputWidget::TwoNumbers);
        Message(XLanguage::Tr(10011));
        BeginCatchEntity(true, CatchPoint);
        operationStep = 1;
        return;
    }
    if (operationStep != 1 || (source != MousePress && source != TypedInput))
        return;
    const XCatchData* caught = GetCatchEntity();
    const QVector3D p = caught ? caught->point : point;
    const QVector2D value(p.x(), p.y());
    if (isInsertPoint) {
        insertPoint = value;
        emit SendInsertPointCoordChanged(value);
    } else {
        neutralAxisPoint = value;
        emit SendNeutralAxisChanged(value);
    }
    emit OnChanged();
}

void XMaterialSectionOpenglWidget::BeginSetInsertPoint(OperationSource source, const QVector3D& point)
{
    SetReferencePoint(true, source, point);
}

void XMaterialSectionOpenglWidget::BeginSetNeutralAxis(OperationSource source, const QVector3D& point)
{
    SetReferencePoint(false, source, point);
}

// The first call turns on snapping and the second one, from a click, inserts the vertex. The
// source is not used, since the position comes from the snapped point.
void XMaterialSectionOpenglWidget::BeginBreakPoint(OperationSource)
{
    isAuxiliaryBufferDirty = true;
    if (operationStep == 0) {
        setCursor(Qt::CrossCursor);
        inputWidget->SetState(XOpenglUserInputWidget::Prompt, XLanguage::Tr(10314));
        Message(XLanguage::Tr(10314));
        BeginCatchEntity(true, CatchPoint);
        operationStep = 1;
        return;
    }
    const XCatchData* caught = GetCatchEntity();
    auto* polyline = qobject_cast<XSectionPolylineEntity*>(highlightEntity);
    // Three things are needed: a snapped point, its "sort" value telling which segment it lies on,
    // and a highlighted outline. If one is missing, the click changes nothing and the command
    // ends.
    if (caught && caught->params.contains(QStringLiteral("sort")) && polyline) {
        // The new vertex goes behind the segment's start: a sort value of 2 inserts at index 3.
        polyline->InsertPoint(caught->params.value(QStringLiteral("sort")).toInt() + 1, caught->point);
        emit OnChanged();
    }
    isEntityBufferDirty = true;
    StateSwitch(Select);
}

void XMaterialSectionOpenglWidget::ReversePolyline()
{
    if (selectedEntityList.isEmpty()) {
        Message(XLanguage::Tr(10316));
        StateSwitch(Select);
        return;
    }
    // Reversed before the switch to Select, so the work does not depend on the selection surviving
    // a state change. Selected entities that are not outlines are skipped.
    for (XBaseEntity* entity : qAsConst(selectedEntityList)) {
        if (auto* polyline = qobject_cast<XSectionPolylineEntity*>(entity))
            polyline->ReversePointVector();
    }
    StateSwitch(Select);
    isEntityBufferDirty = true;
    update();
    emit OnChanged();
}

// ---------------------------------------------------------------- property dock, undo

bool XMaterialSectionOpenglWidget::PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names,
                                                   const QVector<QVariant>& values, XInfo& info)
{
    // The three lists belong together by index. The shortest one sets the limit, so lists of
    // unequal length are not read past their end.
    const int n = qMin(ids.size(), qMin(names.size(), values.size()));
    for (int i = 0; i < n && sectionPolylines; ++i) {
        for (XSectionPolylineEntity* polyline : qAsConst(*sectionPolylines)) {
            // The id may belong to an outline or to one of its parts. The search stops at the
            // first hit, and an id that no outline knows is passed over.
            if (XBaseEntity* entity = polyline->GetSubById(ids.at(i))) {
                entity->SetPropertyVal(names.at(i), values.at(i), info);
                break;
            }
        }
    }
    isEntityBufferDirty = true;
    update();
    emit OnChanged();
    return true;
}

void XMaterialSectionOpenglWidget::SelectedEntity(const QString& id)
{
    if (!sectionPolylines || sectionPolylines->isEmpty())
        return;
    XBaseEntity* entity = GetEntityById(id);
    if (!entity)
        return;
    // An entity that is already selected leaves the selection as it is, so picking one member of a
    // multiple selection does not reduce it. The signal below is sent in both cases and carries
    // just this entity.
    if (!selectedEntityList.contains(entity)) {
        selectedEntityList = {entity};
        isAuxiliaryBufferDirty = true;
        update();
    }
    emit SendSelected({entity});
}

void XMaterialSectionOpenglWidget::GiveUp()
{
    XOpenGLWidget::GiveUp();
    // Undoing can change which outlines exist for the user, so the old selection is dropped
    // instead of being kept for the next command.
    selectedEntityList.clear();
    emit OnChanged();
    isEntityBufferDirty = true;
    update();
}

void XMaterialSectionOpenglWidget::Redo()
{
    XOpenGLWidget::Redo();
    selectedEntityList.clear();
    emit OnChanged();
    isEntityBufferDirty = true;
    update();
}

// ---------------------------------------------------------------- buffers and overlays

void XMaterialSectionOpenglWidget::UpdateEntityAndTexBuffer()
{
    X_LOG_DEBUG << QStringLiteral("刷新缓冲区--开始");
    X_LOG_DEBUG << QStringLiteral("获取顶点和纹理数据");
    QVector<XOpenglVerticesItem*> vertices;
    QVector<XOpenglTexturesItem*> textures;
    if (sectionPolylines) {
        for (XSectionPolylineEntity* polyline : qAsConst(*sectionPolylines)) {
            // Marked outlines stay in the list for undo, so they have to be left out here to
            // vanish from the view.
            if (polyline->GetIsDelEntityState())
                continue;
            XInfo info;
            // A failing outline is reported and the loop goes on, so one bad outline does not keep
            // the others from being drawn.
            if (!polyline->GetOpenglVerticesAndTexturesList(GetOpenglParam(), vertices, textures, info)) {
                info.SetError();
                emit SendCommandMsg(info);
            }
        }
    }
    X_LOG_DEBUG << QStringLiteral("设置缓冲数据");
    SetEntityItemList(vertices);
    SetEntityTexturesItemList(textures);
    X_LOG_DEBUG << QStringLiteral("刷新缓冲区--结束");
}

// Rebuilds the temporary graphics: those of the base class, then the outline being drawn with a
// line from its last vertex to the cursor, or the preview of a paste or import. These change with
// the cursor, so they are kept apart from the placed outlines.
void XMaterialSectionOpenglWidget::UpdateAuxiliaryBuffer()
{
    QVector<XOpenglVerticesItem*> items;
    QVector<XOpenglTexturesItem*> textures;
    GetAuxiliaryBuffer(items);
    QList<XSectionPolylineEntity*> drawn;
    if (state == CreatePolyline && polylineBeingDrawn && polylineBeingDrawn->GetPointSize() > 0) {
        const XSectionPolylinePointEntity* last = polylineBeingDrawn->GetPointList().last();
        auto* line = new XOpenglVerticesItem(Lines, GetOpenglParam()->materialLineColor, nullptr);
        line->AppendVertices(QVector3D(last->GetX(), last->GetY(), 0));
        line->AppendVertices(GetOpenglParam()->cursorWorld);
        items.append(line);
        drawn.append(polylineBeingDrawn);
    } else if (state == Paste) {
        drawn = pastePreviewList;
    } else if (state == ImportDxf) {
        drawn = dxfPreviewList;
    }
    for (XSectionPolylineEntity* polyline : qAsConst(drawn)) {
        XInfo info;
        if (!polyline->GetOpenglVerticesAndTexturesList(GetOpenglParam(), items, textures, info))
            emit SendCommandMsg(info);
    }
    // Just the vertex items are passed on, so the textures collected on the way have to be freed
    // here. Without this, each rebuild during a mouse move could leak some.
    qDeleteAll(textures);
    SetAuxiliaryItemList(items);
}

void XMaterialSectionOpenglWidget::UpdatePainter(QPainter& painter, const QSize& viewport)
{
    // The base class paints first, so that the label and markers lie on top.
    XOpenGLWidget::UpdatePainter(painter, viewport);
    DrawEntityLabel(painter);
    DrawInsertPointMarker(painter);
    DrawNeutralAxisMarker(painter);
    // The flag alone is not enough: it can stay true after a cancelled drawing, and the state test
    // keeps the marker from showing then.
    if (state == CreatePolyline && isCloseOnClick)
        DrawCloseMarker(painter);
}

void XMaterialSectionOpenglWidget::DrawEntityLabel(QPainter& painter)
{
    XSectionOverlay::DrawEntityLabel(painter, *GetOpenglParam(), highlightEntity);
}

void XMaterialSectionOpenglWidget::DrawInsertPointMarker(QPainter& painter)
{
    XSectionOverlay::DrawInsertPointMarker(painter, *GetOpenglParam(), QVector3D(insertPoint, 0));
}

// Draws a green circle with a blue vertical and a red horizontal line. The point is projected anew
// at each paint, but the size is in pixels, so zooming moves the marker without scaling it: at
// screen (200, 100) the circle spans x from 150 to 250.
void XMaterialSectionOpenglWidget::DrawNeutralAxisMarker(QPainter& painter)
{
    const XOpenglParam& p = *GetOpenglParam();
    const QPoint s = XGeometricTool::GetSpaceScreen(p.GetPVMMatrix(), p.viewSize, QVector3D(neutralAxisPoint, 0));
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 255, 0)));
    painter.drawEllipse(s, 50, 50);
    painter.setPen(QPen(QColor(0, 0, 255)));
    painter.drawLine(s + QPoint(0, 50), s + QPoint(0, -50));
    painter.setPen(QPen(QColor(255, 0, 0)));
    painter.drawLine(s + QPoint(-50, 0), s + QPoint(50, 0));
    painter.restore();
}

// Draws a dashed red cross over the first vertex to show that a click will close the outline. It
// uses the screen position stored by the last mouse move that made the closing test.
void XMaterialSectionOpenglWidget::DrawCloseMarker(QPainter& painter)
{
    const XOpenglParam& p = *GetOpenglParam();
    painter.save();
    painter.setPen(QPen(QColor(255, 0, 0), p.lineWidth, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
    // Integer division: a cursor size of 20 gives 10, so around (100, 100) the first diagonal runs
    // from (90, 90) to (110, 110). A size of 21 gives 10 as well.
    const int h = p.selectCursorSize / 2;
    const QPoint c = firstPointOnScreen;
    painter.drawLine(c + QPoint(-h, -h), c + QPoint(h, h));
    painter.drawLine(c + QPoint(h, -h), c + QPoint(-h, h));
    painter.restore();
}

} // namespace qav::ui::custom
