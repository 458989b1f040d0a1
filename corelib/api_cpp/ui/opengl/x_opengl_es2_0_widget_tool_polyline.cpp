// The window design view's polyline and separator tools. The polyline tool draws a free outline
// point by point (straight segments, arcs bent by dragging, typed points and distances, "e" to end
// and "c" to close); the separator tool places a horizontal or vertical separator through the cursor,
// or at a typed distance from the region's base point, and rebuilds that polyline's frames, posts and regions.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <cmath>
#include <limits>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylinePointEntity;
using qav::entity::doorwindow::XPolylineSepEntity;

namespace {

void SendToolMessage(XOpenGLWidget* view, const XInfo& message)
{
    XInfo info = message;
    emit view->SendCommandMsg(info);
}

} // namespace

// "请指定点坐标[结束(e)/闭合(c)]": what the point step of the polyline tool asks for.
QString XOpenglEs20Widget::GetPolylinePointStepText()
{
    return XLanguage::Tr(10010) + QStringLiteral("[") + XLanguage::Tr(729) + QStringLiteral("(e)/") + XLanguage::Tr(728)
           + QStringLiteral("(c)]");
}

void XOpenglEs20Widget::PromptPolylinePoint(bool withMessage)
{
    const QString text = GetPolylinePointStepText();
    inputWidget->SetState(XOpenglUserInputWidget::Input, text, XOpenglUserInputWidget::WordOrPoint);
    if (withMessage)
        SendToolMessage(this, XInfo(text));
}

// Appends a point at the world position (stored relative to the polyline's base point) and lets
// polar tracking start from it.
void XOpenglEs20Widget::AppendPolylinePoint(const QVector3D& world)
{
    auto* point = new XPolylinePointEntity(windowType->GetId(), polylineBeingDrawn->GetId(),
                                           world - polylineBeingDrawn->GetBasePoint(), polylineBeingDrawn->GetNewSort());
    polylineBeingDrawn->AppendPoint(point);
    BeginCatchByPolarAxis(true, world);
}

// The polyline goes to the window type as one undo group; the tool ends with it.
void XOpenglEs20Widget::CommitPolyline()
{
    XPolylineEntity* polyline = polylineBeingDrawn;
    polylineBeingDrawn = nullptr;
    isCloseOnClick = false;
    CommitEntity(polyline, true);
    StateSwitch(Select);
}

// A polyline that cannot be finished is given up at once; the tool ends.
void XOpenglEs20Widget::AbandonPolyline(XLanguageContentType message)
{
    delete polylineBeingDrawn;
    polylineBeingDrawn = nullptr;
    isCloseOnClick = false;
    SendToolMessage(this, XInfo(message));
    StateSwitch(Select);
}

void XOpenglEs20Widget::BeginCreatePolyline(OperationSource source, const QVector3D& point, const QList<QVariant>& values)
{
    if (!windowType)
        return;
    switch (operationStep) {
    case 0:
        setCursor(Qt::CrossCursor);
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10011), XOpenglUserInputWidget::Point);
        SendToolMessage(this, XInfo(XLanguageContentType(10011)));
        // What an earlier run left unfinished goes now (Cancel keeps it until here).
        delete polylineBeingDrawn;
        polylineBeingDrawn = nullptr;
        isCloseOnClick = false;
        BeginCatchEntity(true, CatchPoint);
        operationStep = 1;
        break;
    case 1:
        if (source == MouseRelease || source == TypedInput) {
            // The release of the click starts the polyline (a press alone does not).
            if (!polylineBeingDrawn) {
                polylineBeingDrawn = new XPolylineEntity(windowType->GetId());
                polylineBeingDrawn->SetName(GetNewEntityName(QStringLiteral("po")));
                polylineBeingDrawn->SetBasePoint(point);
                polylineBeingDrawn->AppendPoint(new XPolylinePointEntity(windowType->GetId(), polylineBeingDrawn->GetId(),
                                                                         QVector3D(), polylineBeingDrawn->GetNewSort()));
            }
            inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10010), XOpenglUserInputWidget::WordOrPoint);
            SendToolMessage(this, XInfo(XLanguageContentType(10010)));
            BeginCatchByPolarAxis(true, point);
            operationStep = 2;
        } else if (source == Cancel) {
            SendToolMessage(this, XInfo(XLanguageContentType(16)));
            StateSwitch(Select);
        }
        break;
    case 2:
        if (!polylineBeingDrawn)
            break;
        BeginCreatePolylinePoint(source, point, values);
        break;
    default: break;
    }
    isAuxiliaryBufferDirty = true;
}

// Step 2 of the polyline tool: points by click, arcs by drag, closing by a click on the first point,
// typed points, distances and keywords.
void XOpenglEs20Widget::BeginCreatePolylinePoint(OperationSource source, const QVector3D& p, const QList<QVariant>& values)
{
    XPolylineEntity* polyline = polylineBeingDrawn;
    const QVector3D base = polyline->GetBasePoint();
    const QVector<XPolylinePointEntity*> points = polyline->GetPointVector();
    switch (source) {
    case MousePress: {
        if (isCloseOnClick) {
            polyline->SetIsClose(true);
            CommitPolyline();
            return;
        }
        QVector3D v = p;
        QVector3D polar;
        if (XCatchData* caught = GetCatchEntity())
            v = caught->point;
        else if (GetPolarAxisPoint(polar))
            v = polar;
        AppendPolylinePoint(v);
        PromptPolylinePoint(true);
        break;
    }
    case MouseDrag:
        // The left button is held after the press that added the last point: the new segment becomes
        // an arc whose height is a third of its chord.
        if (points.size() > 1) {
            XPolylinePointEntity* last = points.last();
            XPolylinePointEntity* before = points.at(points.size() - 2);
            last->SetBasePoint(p - base);
            before->SetArchHeight(XGeometricTool::GetDistance3D(last->GetBasePoint(), before->GetBasePoint()) / 3.0);
            before->SetTypeToEnum(XPPT_ARC);
            BeginCatchByPolarAxis(false, QVector3D());
        }
        break;
    case MouseRelease:
        if (points.size() > 1 && !XGeometricTool::GetDoubleEqual(points.at(points.size() - 2)->GetArchHeight(), 0.0, 2))
            BeginCatchByPolarAxis(true, base + points.last()->GetBasePoint());
        break;
    case MouseMove:
        if (points.size() > 1) {
            const XOpenglParam* param = GetOpenglParam();
            firstPointOnScreen = XGeometricTool::GetSpaceScreen(param->GetPVMMatrix(), param->viewSize,
                                                                base + points.first()->GetBasePoint());
            QVector<QPoint> pickBox;
            param->GetSelectRect(pickBox);
            isCloseOnClick = XGeometricTool::GetPointInPolygon(pickBox, firstPointOnScreen);
            if (isCloseOnClick)
                inputWidget->SetState(XOpenglUserInputWidget::Prompt, XLanguage::Tr(10436));
            else
                PromptPolylinePoint(false);
        }
        break;
    case TypedInput:
        if (values.size() == 1) {
            const QString word = values.first().toString();
            if (word == QStringLiteral("c")) {
                // Two points close only when one of the two segments is an arc (a lens).
                const bool closable = points.size() >= 3
                                      || (points.size() == 2 && (points.first()->GetIsArc() || points.last()->GetIsArc()));
                if (!closable) {
                    AbandonPolyline(10144);
                    return;
                }
                PromptPolylinePoint(true);
                polyline->SetIsClose(true);
                CommitPolyline();
                return;
            }
            if (word == QStringLiteral("e")) {
                if (points.size() < 2) {
                    X_LOG_DEBUG << QStringLiteral("多段线最少需要2个坐标点");
                    AbandonPolyline(10145);
                    return;
                }
                PromptPolylinePoint(true);
                CommitPolyline();
                return;
            }
            bool isNumber = false;
            const double distance = word.toDouble(&isNumber);
            if (!isNumber || XGeometricTool::GetDoubleEqual(distance, 0.0, 2)) {
                SendToolMessage(this, XInfo(XLanguageContentType(1041)));
            } else {
                // A distance from the tracking base: along the tracked axis when there is one, else
                // towards the given point; a negative distance points the other way.
                QVector3D towards = p;
                GetPolarAxisPoint(towards);
                AppendPolylinePoint(XGeometricTool::GetPointByLine3D(GetPolarAxisBasePoint(), towards, distance));
            }
        } else if (values.size() == 3) {
            AppendPolylinePoint(p);
        }
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10010), XOpenglUserInputWidget::WordOrPoint);
        SendToolMessage(this, XInfo(GetPolylinePointStepText()));
        break;
    case Cancel:
        // The unfinished polyline stays with the view, out of sight, until the tool starts again.
        SendToolMessage(this, XInfo(XLanguageContentType(16)));
        isCloseOnClick = false;
        StateSwitch(Select);
        break;
    default: break;
    }
}

// ---- separators

// Rebuilds the frames, posts and regions of a polyline; a failure goes out as a message.
bool XOpenglEs20Widget::RebuildSeparatorRegion(XPolylineEntity* polyline)
{
    polyline->SetUpdateFormePostRegion(true);
    XInfo info;
    polyline->InitFramePostRegion(info);
    if (info.GetIsFunResult())
        return true;
    emit SendCommandMsg(info);
    return false;
}

void XOpenglEs20Widget::BeginCreatePostByPolyline(OperationSource source)
{
    if (!windowType)
        return;
    // Esc ends the tool at every step; a separator still following the cursor goes with the switch.
    if (source == Cancel) {
        StateSwitch(Select);
        isAuxiliaryBufferDirty = true;
        update();
        return;
    }
    switch (operationStep) {
    case 0:
        setCursor(Qt::CrossCursor);
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10297), XOpenglUserInputWidget::Number);
        SendToolMessage(this, XInfo(XLanguageContentType(10297)));
        operationStep = 1;
        break;
    case 1:
        if (source == MouseMove)
            MoveSeparatorToCursor();
        else if (source == MousePress && separatorPolyline && separatorBeingPlaced)
            PlaceSeparator();
        break;
    default: break;
    }
    isAuxiliaryBufferDirty = true;
    update();
}

// The separator follows the cursor into the polyline under it, horizontal or vertical through the
// cursor; leaving one polyline for another takes it out of the first, whose tree is rebuilt.
void XOpenglEs20Widget::MoveSeparatorToCursor()
{
    const XOpenglParam* param = GetOpenglParam();
    if (!separatorBeingPlaced) {
        separatorBeingPlaced = new XPolylineSepEntity();
        separatorBeingPlaced->SetWindowTypeId(windowType->GetId());
    }
    XPolylineEntity* region = windowType->GetPolylineEntityByPoint(param->cursorNormalized, param->GetPVMMatrix());
    if (!region)
        return;
    XPolylineEntity* previous = separatorBeingPlaced->GetPolyline();
    if (previous != region) {
        if (previous) {
            // Taken out, not freed: the view still owns the separator being placed.
            previous->RemoveSep(separatorBeingPlaced);
            RebuildSeparatorRegion(previous);
        }
        separatorBeingPlaced->SetSort(region->GetSepMaxSort() + 1);
        region->AppendSep(separatorBeingPlaced);
    }
    separatorPolyline = region;
    AimSeparator(param->cursorWorld - region->GetBasePoint());
}

// The separator being placed goes through `local` (relative to its region's base point), in the
// tool's direction; the region's tree is rebuilt with it.
void XOpenglEs20Widget::AimSeparator(const QVector3D& local)
{
    separatorBeingPlaced->SetBasePoint(local);
    const double x = separatorBeingPlaced->GetX();
    const double y = separatorBeingPlaced->GetY();
    if (separatorDirection == 0) {
        separatorBeingPlaced->SetVx(x + 100);
        separatorBeingPlaced->SetVy(y);
    } else {
        separatorBeingPlaced->SetVx(x);
        separatorBeingPlaced->SetVy(y + 100);
    }
    RebuildSeparatorRegion(separatorPolyline);
    isEntityBufferDirty = true;
}

void XOpenglEs20Widget::BeginCreatePostByPolyline(OperationSource source, const QList<QVariant>& values)
{
    if (source != TypedInput || operationStep != 1 || values.size() != 1 || !windowType) {
        BeginCreatePostByPolyline(source);
        return;
    }
    // The box closes on Enter: a refused value opens it again for the next try.
    const auto askAgain = [this](int text, bool warning) {
        XInfo message{XLanguageContentType(text)};
        if (warning)
            message.SetWarning();
        SendToolMessage(this, message);
        inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10297), XOpenglUserInputWidget::Number);
        isAuxiliaryBufferDirty = true;
        update();
    };
    bool isNumber = false;
    const double distance = values.first().toString().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(distance)) {
        askAgain(1041, true);
        return;
    }
    // Typed before the cursor entered a region: the region under the cursor now.
    if (!separatorPolyline || !separatorBeingPlaced)
        MoveSeparatorToCursor();
    if (!separatorPolyline || !separatorBeingPlaced) {
        askAgain(10297, true);
        return;
    }
    // The distance runs across the separator: along x for a vertical one, along y for a horizontal.
    const bool vertical = separatorDirection != 0;
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const XPolylinePointEntity* point : separatorPolyline->GetPointVector()) {
        const double v = vertical ? point->GetBasePoint().x() : point->GetBasePoint().y();
        low = qMin(low, v);
        high = qMax(high, v);
    }
    if (!(distance > low && distance < high)
        || XGeometricTool::GetDoubleEqual(distance, low, 2) || XGeometricTool::GetDoubleEqual(distance, high, 2)) {
        askAgain(10279, true);
        return;
    }
    // The separator goes through the middle of the pane at that distance, as a click there puts
    // it, whatever the cursor's last position across it (on the frame it would cut nothing). The
    // panes are those without it: it is taken out for the look and put back for the placement.
    const QVector3D cursor = separatorBeingPlaced->GetBasePoint();
    separatorPolyline->RemoveSep(separatorBeingPlaced);
    RebuildSeparatorRegion(separatorPolyline);
    QVector2D through;
    const bool crossesPane =
        separatorPolyline->GetSepPointByDistance(vertical, distance, vertical ? cursor.y() : cursor.x(), through);
    separatorPolyline->AppendSep(separatorBeingPlaced);
    bool placeable = false;
    if (crossesPane) {
        AimSeparator(QVector3D(through, cursor.z()));
        placeable = !separatorPolyline->GetSepListNotBuilt().contains(separatorBeingPlaced);
    }
    if (!placeable) {
        // No pane there, or too near its edge for the post: it follows the cursor again.
        AimSeparator(cursor);
        askAgain(10279, true);
        return;
    }
    PlaceSeparator();
    if (separatorBeingPlaced)
        askAgain(10297, false);
    isAuxiliaryBufferDirty = true;
    update();
}

// A click fixes the separator where it is when the polyline's tree can be built with it; the
// separator then takes the fill of the pane it splits on both sides: the outline's own for the
// first divider, else the side of the earlier divider that the pane is.
void XOpenglEs20Widget::PlaceSeparator()
{
    XPolylineEntity* region = separatorPolyline;
    XPolylineSepEntity* sep = separatorBeingPlaced;
    // The pane as the last aim built it; the outline when that build placed the separator nowhere.
    const XPolylineEntity* pane = sep->GetSepRegion() ? sep->GetSepRegion() : region;
    region->SetUpdateFormePostRegion(true);
    if (!pane->GetRegionType().isEmpty()) {
        sep->SetLeftRegionType(pane->GetRegionType());
        sep->SetRightRegionType(pane->GetRegionType());
        sep->SetLeftShowType(pane->GetRegionShowType());
        sep->SetRightShowType(pane->GetRegionShowType());
        sep->SetLeftPixelScale(pane->GetRegionPixelScale());
        sep->SetRightPixelScale(pane->GetRegionPixelScale());
        sep->SetLeftX(pane->GetRegionPixelX());
        sep->SetRightX(pane->GetRegionPixelX());
        sep->SetLeftY(pane->GetRegionPixelY());
        sep->SetRightY(pane->GetRegionPixelY());
    }
    XInfo info;
    region->InitFramePostRegion(info);
    if (!info.GetIsFunResult()) {
        // The separator stays where it is for another try.
        emit SendCommandMsg(info);
        return;
    }
    X_LOG_DEBUG << QStringLiteral("创建过程：创建分隔");
    windowType->UpdatePostWtp();
    // The outline's own fill gives way to its panes'. That change is part of the step: undo shows
    // the outline again, redo hides it (only the commit hides it, so a refused placement keeps it).
    region->AddGiveUpAndRedo(2);
    region->SetRegionIsShow(false);
    region->AddGiveUpAndRedo(3);
    sep->AddGiveUpAndRedo(1);
    DropUnreachableDeleteRecords(true);
    QVector<XBaseEntity*> step{sep, region};
    AddOperation(step);
    RefreshPolylineScriptAndEvaluate(region->GetRoot());
    // One placement per command: the tool ends with it (Space repeats the command for the next).
    separatorPolyline = nullptr;
    separatorBeingPlaced = nullptr;
    StateSwitch(Select);
    emit OnChanged();
    emit SendEdit();
    emit SendFormulaAndParamRefresh();
    isEntityBufferDirty = true;
}

// ---- drawing of the unfinished work

void XOpenglEs20Widget::AppendPolylineToolDrawing(QVector<XOpenglVerticesItem*>& items)
{
    const XOpenglParam* param = GetOpenglParam();
    if (state == CreatePolyline && polylineBeingDrawn && polylineBeingDrawn->GetPointCount() > 0) {
        auto* preview = new XOpenglVerticesItem(Lines, param->highlightColor, nullptr);
        const QVector<XPolylinePointEntity*> points = polylineBeingDrawn->GetPointVector();
        preview->AppendVertices(polylineBeingDrawn->GetBasePoint() + points.last()->GetBasePoint());
        preview->AppendVertices(param->cursorWorld);
        items.append(preview);
        AppendEntityDrawing(polylineBeingDrawn, items);
    } else if ((state == CreateHPostByPolyline || state == CreateVPostByPolyline) && operationStep == 1
               && separatorPolyline && separatorBeingPlaced) {
        auto* preview = new XOpenglVerticesItem(Lines, param->materialLineColor, nullptr);
        preview->AppendVertices(separatorPolyline->GetCoordTransform(separatorBeingPlaced->GetBeginPoint()));
        preview->AppendVertices(separatorPolyline->GetCoordTransform(separatorBeingPlaced->GetEndPoint()));
        items.append(preview);
    }
}

} // namespace qav::ui::custom
