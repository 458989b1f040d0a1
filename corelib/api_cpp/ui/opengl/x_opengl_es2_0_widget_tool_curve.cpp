// The window design view's curve (bend axis) and arc tools. Both follow the step machine of the
// primitive tools: step 0 starts the tool, the middle steps fix points, the last step commits the
// entity to the window type as one undo group.
#include "api_cpp/entity/doorwindow/x_arc_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include <QMatrix4x4>
#include <QVector4D>
#include <utility>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XArcEntity;
using qav::entity::doorwindow::XCurveEntity;

namespace {

// A world point in normalised device coordinates of the view (x, y after the division by w).
QVector2D ToNormalized(const QMatrix4x4& pvm, const QVector3D& world)
{
    const QVector4D clip = pvm * QVector4D(world, 1.0f);
    if (qAbs(clip.w()) > 1e-12f && !qFuzzyCompare(clip.w(), 1.0f))
        return QVector2D(clip.x() / clip.w(), clip.y() / clip.w());
    return QVector2D(clip.x(), clip.y());
}

// The arch height that puts the arc's midpoint on the side of the chord where the cursor is, as
// seen on the screen, at the distance from the cursor's world point to the chord's middle. The
// side of a positive arch height is read from the projected midpoint, so the arc follows the
// cursor whatever way the camera looks at the drawing plane. Base and end on one screen point
// leave the side undecided: the arch height is then positive.
double ArchHeightTowardsCursor(XArcEntity* arc, const XOpenglParam* param, const QVector3D& p)
{
    const double d = XGeometricTool::GetDistance3D(p, arc->GetChordMiddle());
    const QMatrix4x4 pvm = param->GetPVMMatrix();
    const QVector2D base = ToNormalized(pvm, arc->GetBasePoint());
    const QVector2D end = ToNormalized(pvm, arc->GetEndPoint());
    double cursorSide = 0.0;
    XInfo local;
    if (!XGeometricTool::GetSide(base, end, param->cursorNormalized, cursorSide, local, 6))
        return d;
    // Where a positive arch height puts the midpoint: local -y of the chord.
    const float half = float(arc->GetChordLength() / 2.0);
    const QVector3D positiveMiddle = arc->GetCoordTransform(QVector2D(half, -half));
    double positiveSide = 0.0;
    XGeometricTool::GetSide(base, end, ToNormalized(pvm, positiveMiddle), positiveSide, local, 6);
    return cursorSide * positiveSide >= 0.0 ? d : -d;
}

} // namespace

void XOpenglEs20Widget::BeginCreateCurve(OperationSource source, const QVector3D& p)
{
    if (!windowType)
        return;
    const bool fix = source == MousePress || source == TypedInput;
    switch (operationStep) {
    case 0: StartTool(); break;
    case 1:
        if (fix) {
            delete curveBeingDrawn;
            curveBeingDrawn = new XCurveEntity(windowType->GetId(), p, p);
            FirstPointFixed(curveBeingDrawn, QStringLiteral("c"), p, true);
        } else if (source == MouseMove) {
            isAuxiliaryBufferDirty = true;
        }
        break;
    case 2: {
        if (!curveBeingDrawn || !(fix || source == MouseMove))
            break;
        // The bend starts at right angles to the axis: the end turned by -90 degrees about z
        // around the base point.
        const QVector3D base = curveBeingDrawn->GetBasePoint();
        QMatrix4x4 turn;
        turn.translate(base);
        turn.rotate(-90.0f, 0.0f, 0.0f, 1.0f);
        turn.translate(-base);
        curveBeingDrawn->SetEndPoint(p);
        curveBeingDrawn->SetVPoint(turn.map(p));
        curveBeingDrawn->SetAngle(180);
        isAuxiliaryBufferDirty = true;
        if (fix)
            CommitDrawn(std::exchange(curveBeingDrawn, nullptr), true, true);
        break;
    }
    default: break;
    }
}

void XOpenglEs20Widget::BeginCreateArc(OperationSource source, const QVector3D& p)
{
    if (!windowType)
        return;
    const bool fix = source == MousePress || source == TypedInput;
    switch (operationStep) {
    case 0: StartTool(); break;
    case 1:
        if (fix) {
            delete arcBeingDrawn;
            arcBeingDrawn = new XArcEntity(windowType->GetId());
            arcBeingDrawn->SetBasePoint(p);
            FirstPointFixed(arcBeingDrawn, QStringLiteral("a"), p, true);
        } else if (source == MouseMove) {
            isAuxiliaryBufferDirty = true;
        }
        break;
    case 2:
        if (!arcBeingDrawn)
            break;
        // The chord first: the arc keeps its arch height within half the chord, so a height set
        // before the chord grows would be cut to the old chord.
        arcBeingDrawn->SetEndPoint(p);
        arcBeingDrawn->SetArchHeight(500);
        if (fix) {
            BeginCatchByPolarAxis(true, arcBeingDrawn->GetChordMiddle());
            // The arch height may be typed as one number.
            inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(562), XOpenglUserInputWidget::Number);
            operationStep = 3;
        }
        isAuxiliaryBufferDirty = true;
        break;
    case 3: {
        if (!arcBeingDrawn)
            break;
        if (source == TypedInput)
            arcBeingDrawn->SetArchHeight(p.x());
        else
            arcBeingDrawn->SetArchHeight(ArchHeightTowardsCursor(arcBeingDrawn, GetOpenglParam(), p));
        isAuxiliaryBufferDirty = true;
        if (fix)
            CommitDrawn(std::exchange(arcBeingDrawn, nullptr), true, false);
        break;
    }
    default: break;
    }
}

} // namespace qav::ui::custom
