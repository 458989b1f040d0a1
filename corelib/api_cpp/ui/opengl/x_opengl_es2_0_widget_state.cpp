// The window design view's interaction states: what entering each state does, the cleanup of
// unfinished work on every switch, and Resetting.
#include "api_cpp/entity/doorwindow/x_arc_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"

namespace qav::ui::custom {

using namespace qav::core;

// Drives the switch from one interaction state to another. StateSwitch lets the base class act
// first, then has CleanupUnfinished free whatever the previous tool left half built, and only then
// starts the tool or runs the command that belongs to the new state. One-shot commands end by
// switching again to Select, while drawing tools keep their state and go on through their own step
// functions. The tools share the "being drawn" and "being placed" pointers, so a pointer that is
// not null means work not yet committed.
template <typename T>
static void DeleteAndForget(T*& entity)
{
    // Deleting null does nothing, and the reference parameter clears the caller's own member, so a
    // second cleanup finds nothing left to free.
    delete entity;
    entity = nullptr;
}

// Unlike a primitive being drawn, a material being placed may already be in the window type's
// list, so it takes more than a plain delete.
void XOpenglEs20Widget::DeleteMaterialBeingPlaced(XOpenglBaseEntity*& material)
{
    if (!material)
        return;
    // Must come before the delete, or the window type's list would keep a dangling pointer.
    if (windowType)
        windowType->DelSubByList(material);
    // Needs the entity alive, so it also precedes the delete, which leaves the pointer null.
    SetPlacedMaterialHidden(material, false);
    DeleteAndForget(material);
}

// Everything a tool was building and had not handed to the window type yet. The polyline tool's
// unfinished polyline is kept until that tool restarts (the destructor frees it).
void XOpenglEs20Widget::CleanupUnfinished()
{
    // A committed line or rectangle is not at risk here: the tools empty these members with
    // std::exchange when they hand the entity to the window type.
    DeleteAndForget(lineBeingDrawn);
    DeleteAndForget(curveBeingDrawn);
    DeleteAndForget(rectBeingDrawn);
    DeleteAndForget(arcBeingDrawn);
    DeleteAndForget(tagLineBeingDrawn);
    DeleteAndForget(tagAngleBeingDrawn);
    DeleteAndForget(tagRadiusBeingDrawn);
    // DeleteAndForget does not fit here, because who frees the separator depends on whether a
    // polyline owns it.
    if (separatorBeingPlaced) {
        qav::entity::doorwindow::XPolylineEntity* owner = separatorBeingPlaced->GetPolyline();
        if (owner) {
            // The polyline owns it: removing it by id frees a new separator.
            owner->RemoveSep(separatorBeingPlaced->GetId());
            owner->SetUpdateFormePostRegion(true);
            XInfo info;
            owner->InitFramePostRegion(info);
            // A message goes out only when the rebuild failed and left a text; a failure without
            // text stays silent.
            if (!info.GetIsFunResult() && !info.GetIsEmpty())
                emit SendCommandMsg(info);
            isEntityBufferDirty = true;
        } else {
            delete separatorBeingPlaced;
        }
        separatorBeingPlaced = nullptr;
        separatorPolyline = nullptr;
    }
    DeleteMaterialBeingPlaced(lineMaterialBeingPlaced);
    DeleteMaterialBeingPlaced(slabMaterialBeingPlaced);
    DeleteMaterialBeingPlaced(partsMaterialBeingPlaced);
    DeleteMaterialBeingPlaced(glueMaterialBeingPlaced);
}

// The projection flag is stored before ResetView, so the reset for the new view already runs with
// it.
void XOpenglEs20Widget::ApplyView(XOpenGLState s, bool ortho)
{
    GetOpenglParam()->isOrtho = ortho;
    ResetView(s);
    update();
}

// The base class switches even without a window type; the cleanup and all cases below need one.
void XOpenglEs20Widget::StateSwitch(XOpenGLState s)
{
    XOpenGLWidget::StateSwitch(s);
    if (!windowType)
        return;
    // Has to run before the switch: the Begin calls may create new unfinished entities, which a
    // later cleanup would delete at once.
    CleanupUnfinished();
    bool toSelect = false;
    switch (s) {
    case Select: setCursor(Qt::ArrowCursor); break;
    case CancelSelect: UserInputCancel(); break;
    // The zero vector is only a filler while operationStep is 0, where the tool just prompts for a
    // point. At step 1 the same MousePress call would fix the first point at the origin.
    case CreateLine: BeginCreateLine(MousePress, QVector3D()); break;
    case CreateCurve: BeginCreateCurve(MousePress, QVector3D()); break;
    case CreateRect: BeginCreateRect(MousePress, QVector3D()); break;
    case CreateArc: BeginCreateArc(MousePress, QVector3D()); break;
    case CreateRectByPolyline: BeginCreateRectByPolyline(); toSelect = true; break;
    case CreateRightTriangleByPolyline: BeginCreateRightTriangleByPolyline(); toSelect = true; break;
    case CreateTrapezoidByPolyline: BeginCreateTrapezoidByPolyline(); toSelect = true; break;
    case CreateSemicircleByPolyline: BeginCreateSemicircleByPolyline(); toSelect = true; break;
    case CreateCircularByPolyline: BeginCreateCircularByPolyline(); toSelect = true; break;
    case CreateCircularSquareByPolyline: BeginCreateCircularSquareByPolyline(); toSelect = true; break;
    case CreatePolyline:
        isCloseOnClick = false;
        BeginCreatePolyline(MousePress, QVector3D(), {});
        break;
    case PolylineToWindowType: BeginPolylineToWt(); toSelect = true; break;
    case TagLine:
    case TagAlign:
        // Two states share one tool, and this flag tells them apart: TagLine gives true, TagAlign
        // false. It is set before the tool starts, as are the angle and radius flags below.
        tagLineMode = s == TagLine;
        BeginCreateTagLine(MousePress, QVector3D());
        break;
    case TagAngle:
    case TagArcLength:
        tagAngleMode = s == TagAngle;
        BeginCreateTagAngleAndArcLength(MousePress, QVector3D());
        break;
    case TagRadius:
    case TagDiam:
        tagRadiusMode = s == TagRadius;
        BeginCreateTagRadius(MousePress, QVector3D());
        break;
    case SectionPreview: BeginSectionPreview(MousePress, QVector3D()); break;
    case CreateLineMaterial:
    case CreateSlabMaterial:
    case CreatePartsMaterial:
    case CreateGlueMaterial: BeginCreateMaterialOfState(MousePress, QVector3D(), QString()); break;
    // Leaves toSelect false because BeginPolylineToSlab switches to Select itself, whether or not
    // it made a sheet.
    case PolylineToSlab: BeginPolylineToSlab(); break;
    case EditMaterialOff:
    case EditMaterialOn:
        // The base has already set the flag and returned to Select.
        break;
    case ParallelFrontView:
    case TopLeftView:
    case TopRightView:
    case VerticalView:
    case SideView:
        ApplyView(s, true);
        toSelect = true;
        break;
    case PerspectiveFrontView:
    case TopLeftPerspectiveView:
    case TopRightPerspectiveView:
        ApplyView(s, false);
        toSelect = true;
        break;
    case ShowPelNameOn:
    case ShowPelNameOff:
        isShowPelName = s == ShowPelNameOn;
        update();
        toSelect = true;
        break;
    case GenerateVideo:
        // A process that is still starting counts as busy too; then only the warning is sent and
        // the recording flag stays as it was.
        if (videoProcess->state() != QProcess::NotRunning) {
            XInfo info(QStringLiteral("视频正在生成中..."));
            info.SetWarning();
            emit SendCommandMsg(info);
        } else {
            isVideoRecording = true;
            BeginWindowTypeProperty();
            UpdateBuffer();
        }
        toSelect = true;
        break;
    case ImportDxf: toSelect = true; break;
    case LightOn:
    case LightOff:
        isShowStretchingItems = s == LightOn;
        GetOpenglParam()->lightOn = s == LightOn ? 1.0f : 0.0f;
        toSelect = true;
        break;
    case RedrawOn:
    case RedrawOff:
        // Both redraw states do the same: they mark the entity buffer dirty and ask for a repaint.
        isEntityBufferDirty = true;
        update();
        toSelect = true;
        break;
    case XOpenGLState::GiveUp:
        GiveUp();
        toSelect = true;
        break;
    case XOpenGLState::Redo:
        Redo();
        toSelect = true;
        break;
    case CreateHPost:
    case CreateVPost:
    case Retired55:
    case Retired56:
    case Retired57: RetiredCommand(); break;
    case CreateHPostByPolyline:
    case CreateVPostByPolyline:
        // CreateHPostByPolyline stores 0 and CreateVPostByPolyline 1, before the shared tool
        // starts. The state is kept, since the tool still waits for input.
        separatorDirection = s == CreateHPostByPolyline ? 0 : 1;
        BeginCreatePostByPolyline(MousePress);
        break;
    case InputParam:
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10016), XOpenglUserInputWidget::Number);
        break;
    case RefreshFormula:
        BeginWindowTypeProperty();
        UpdateBuffer();
        toSelect = true;
        break;
    default: break;
    }
    // Calls this function once more, with the base switch and the cleanup. The Select case leaves
    // toSelect false, so the nesting ends there.
    if (toSelect)
        StateSwitch(Select);
}

void XOpenglEs20Widget::Resetting()
{
    XOpenGLWidget::Resetting();
    // Only a borrowed pointer, so it is dropped before the delete history is cleared and the
    // window type reset.
    highlightEntity = nullptr;
    ClearDeleteHistory();
    if (windowType)
        windowType->Resetting();
    UpdateBuffer();
}

} // namespace qav::ui::custom
