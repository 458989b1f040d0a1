// The window design view's dimension tag tools: linear tags (horizontal or vertical, switching by
// where the cursor leaves the measured span, or aligned), angle and arc-length tags, and radius and
// diameter tags. Each is a step machine that ends by handing the tag to the window type as one undo
// group and starting the next tag.
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"

namespace qav::ui::custom {

using namespace qav::core;
using namespace qav::entity::doorwindow;

namespace {

// b lies strictly between 0 and the span end v (either sign).
bool Inside(double b, double v) { return (b > 0 && v > b) || (b < 0 && b > v); }
// b lies beyond the span from 0 to v, on either side.
bool Outside(double b, double v) { return (b < 0 && v > b) || (b > 0 && b > v); }

} // namespace

// Each call carries one input event, and operationStep decides what its point means: the first
// measured point, the second, then the offset of the dimension line. Moves only update the
// preview; a press or typed input fixes the value and advances the step. tagLineMode separates the
// tag that may switch direction from the aligned one.
void XOpenglEs20Widget::BeginCreateTagLine(OperationSource source, const QVector3D& p)
{
    if (!windowType)
        return;
    const bool fix = source == MousePress || source == TypedInput;
    // Steps 2 and 3 dereference the tag, so without one the tool restarts. The event that finds
    // this runs case 0 in the same call, and its point is not used as a measured point.
    if (operationStep > 1 && !tagLineBeingDrawn)
        operationStep = 0;
    switch (operationStep) {
    case 0: StartTool(); break;
    case 1:
        if (fix) {
            // Until it is committed the tag belongs to this widget, so one left from an earlier
            // run is freed here; deleting null does nothing.
            delete tagLineBeingDrawn;
            // Starting the second point on the first gives the preview line zero length until the
            // cursor moves.
            tagLineSecondPoint = p;
            tagLineBeingDrawn = new XTagLineEntity(windowType->GetId(), p, tagLineMode ? XTLT_HORIZONTAL : XTLT_ALIGNED);
            tagLineBeingDrawn->SetName(GetNewEntityName(QStringLiteral("tl")));
            inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10012), XOpenglUserInputWidget::Point);
            operationStep = 2;
        } else if (source == MouseMove) {
            isAuxiliaryBufferDirty = true;
        }
        break;
    case 2:
        tagLineSecondPoint = p;
        if (fix) {
            const QVector3D base = tagLineBeingDrawn->GetBasePoint();
            // The span is stored relative to the base point: from (100, 50) to (400, 250) it
            // becomes Vx 300 and Vy 200. Step 3 relies on these values, which are set only when
            // the second point is fixed.
            tagLineBeingDrawn->SetVx(double(tagLineSecondPoint.x()) - base.x());
            tagLineBeingDrawn->SetVy(double(tagLineSecondPoint.y()) - base.y());
            operationStep = 3;
            inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10041), XOpenglUserInputWidget::Number);
        }
        isAuxiliaryBufferDirty = true;
        break;
    case 3:
        if (source == MouseMove) {
            const QVector3D base = tagLineBeingDrawn->GetBasePoint();
            if (!tagLineMode) {
                // Aligned: the offset is the cursor's distance from the measured line, its sign the side.
                double side = 0;
                XInfo info;
                double offset = 0;
                // When no side can be determined the reason is reported and the offset stays 0,
                // which puts the dimension line on the measured line itself.
                if (XGeometricTool::GetSide(QVector2D(base.x(), base.y()),
                                            QVector2D(tagLineSecondPoint.x(), tagLineSecondPoint.y()),
                                            QVector2D(p.x(), p.y()), side, info, 6)) {
                    const double d = XGeometricTool::GetPointToLineDistance3D(base, tagLineSecondPoint, p);
                    offset = side < 0 ? d : -d;
                } else {
                    emit SendCommandMsg(info);
                }
                tagLineBeingDrawn->SetO(offset);
            } else {
                const double b = double(p.x()) - base.x();
                const double c = double(p.y()) - base.y();
                const double vx = tagLineBeingDrawn->GetVx();
                const double vy = tagLineBeingDrawn->GetVy();
                // With a span of 300 by 200, a cursor at (350, 100) from the base point is beside
                // it, so a horizontal tag turns vertical. At (150, 250) it turns back. At a corner
                // such as (350, 250), or within both ranges, neither test holds and the current
                // direction stays. A span with Vy 0 never turns vertical, as nothing lies strictly
                // inside a zero length.
                if (tagLineBeingDrawn->GetType() == XTLT_HORIZONTAL) {
                    // Beside the span: measure the height instead.
                    if (Outside(b, vx) && Inside(c, vy))
                        tagLineBeingDrawn->SetToType(XTLT_VERTICAL);
                } else if (tagLineBeingDrawn->GetType() == XTLT_VERTICAL) {
                    // Above or below the span: measure the width instead.
                    if (Outside(c, vy) && Inside(b, vx))
                        tagLineBeingDrawn->SetToType(XTLT_HORIZONTAL);
                }
                // The offset is read after the possible switch, because its axis depends on the
                // new type: vertical distance for a horizontal tag, horizontal distance for a
                // vertical one. Both are signed and measured from the base point.
                tagLineBeingDrawn->SetO(tagLineBeingDrawn->GetType() == XTLT_HORIZONTAL ? c : b);
            }
            isAuxiliaryBufferDirty = true;
        } else if (fix) {
            // This step asks for a number, which arrives in the x of the point. A mouse press sets
            // nothing here and keeps the offset and direction of the last move.
            if (source == TypedInput)
                tagLineBeingDrawn->SetO(p.x());
            // The member is cleared before the hand-over, so nothing that CommitEntity sets off
            // can draw or delete the tag through it.
            XTagLineEntity* tag = tagLineBeingDrawn;
            tagLineBeingDrawn = nullptr;
            CommitEntity(tag, false);
            operationStep = 0;
            inputWidget->SetState(XOpenglUserInputWidget::Hide, QString());
        }
        break;
    default: break;
    }
}

// After the centre is fixed, the following points give the start angle, the end angle and finally
// the distance of the arc from the centre. Both tag kinds share these steps; tagAngleMode only
// selects the type and the name prefix.
void XOpenglEs20Widget::BeginCreateTagAngleAndArcLength(OperationSource source, const QVector3D& p)
{
    if (!windowType)
        return;
    const bool fix = source == MousePress || source == TypedInput;
    if (operationStep > 1 && !tagAngleBeingDrawn)
        operationStep = 0;
    if (operationStep == 0) {
        // The event that arrives at step 0 only brings up the prompt; the centre is taken from a
        // later one.
        PromptPoint(10024, true);
        operationStep = 1;
    } else if (operationStep == 1) {
        if (fix) {
            delete tagAngleBeingDrawn;
            tagAngleBeingDrawn = new XTagAngleEntity(windowType->GetId(), tagAngleMode ? XTAT_ANGLE : XTAT_ARC_LENGTH);
            tagAngleBeingDrawn->SetName(GetNewEntityName(tagAngleMode ? QStringLiteral("ta") : QStringLiteral("tal")));
            tagAngleBeingDrawn->SetBasePoint(p);
            inputWidget->SetState(XOpenglUserInputWidget::Prompt, XLanguage::Tr(10381));
            XInfo info(XLanguageContentType(10381));
            emit SendCommandMsg(info);
            operationStep = 2;
        }
    } else {
        const QVector3D centre = tagAngleBeingDrawn->GetBasePoint();
        // Angle and distance are both taken from the centre to the current point, so one point can
        // serve either value depending on the step.
        const double a = XGeometricTool::GetAngle(QVector2D(centre.x(), centre.y()), QVector2D(p.x(), p.y()));
        const double distance = XGeometricTool::GetDistance3D(centre, p);
        if (operationStep == 2) {
            // Only a mouse press fixes the start angle; typed input is ignored in this step, which
            // shows a prompt and not an input field.
            if (source == MousePress) {
                tagAngleBeingDrawn->SetBa(a);
                inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10382), XOpenglUserInputWidget::Point);
                operationStep = 3;
            } else if (source == MouseMove) {
                tagAngleBeingDrawn->SetBa(a);
                // The distance follows the cursor while the angles are still being chosen, so the
                // preview arc passes through the cursor. Step 4 overwrites this provisional value.
                tagAngleBeingDrawn->SetO(distance);
            }
        } else if (operationStep == 3) {
            if (fix) {
                tagAngleBeingDrawn->SetEa(a);
                inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10383), XOpenglUserInputWidget::Point);
                operationStep = 4;
            } else if (source == MouseMove) {
                tagAngleBeingDrawn->SetEa(a);
                tagAngleBeingDrawn->SetO(distance);
            }
        } else {
            // Set before the fix test, so the committed tag uses the fixing point itself. Typed
            // input is a point here too: with the centre at (0, 0), typing (30, 40) gives a
            // distance of 50.
            tagAngleBeingDrawn->SetO(distance);
            if (fix) {
                XTagAngleEntity* tag = tagAngleBeingDrawn;
                tagAngleBeingDrawn = nullptr;
                CommitEntity(tag, false);
                operationStep = 0;
            }
        }
    }
    isAuxiliaryBufferDirty = true;
}

// Two points are enough: the centre, then one point that gives both the size and the direction of
// the tag.
void XOpenglEs20Widget::BeginCreateTagRadius(OperationSource source, const QVector3D& p)
{
    if (!windowType)
        return;
    const bool fix = source == MousePress || source == TypedInput;
    if (operationStep > 1 && !tagRadiusBeingDrawn)
        operationStep = 0;
    if (operationStep == 0) {
        PromptPoint(10024, true);
        operationStep = 1;
    } else if (operationStep == 1) {
        if (fix) {
            delete tagRadiusBeingDrawn;
            tagRadiusBeingDrawn = new XTagRadiusEntity(windowType->GetId(), tagRadiusMode ? XTRT_RADIUS : XTRT_DIAMETER);
            tagRadiusBeingDrawn->SetName(GetNewEntityName(tagRadiusMode ? QStringLiteral("tr") : QStringLiteral("td")));
            tagRadiusBeingDrawn->SetBasePoint(p);
            inputWidget->SetState(XOpenglUserInputWidget::Prompt, XLanguage::Tr({934, 558}));
            XInfo info(XLanguageContentType(934));
            info.Append(XLanguageContentType(558));
            emit SendCommandMsg(info);
            operationStep = 2;
        }
    } else {
        const QVector3D centre = tagRadiusBeingDrawn->GetBasePoint();
        // Moves and the fixing event take the same path, so the committed tag matches its preview.
        // A diameter tag also receives the distance from the centre: centre (10, 10) and point
        // (13, 14) give 5 in either mode.
        tagRadiusBeingDrawn->SetR(XGeometricTool::GetDistance3D(centre, p));
        tagRadiusBeingDrawn->SetAngleT(XGeometricTool::GetAngle(QVector2D(centre.x(), centre.y()), QVector2D(p.x(), p.y())));
        if (fix) {
            XTagRadiusEntity* tag = tagRadiusBeingDrawn;
            tagRadiusBeingDrawn = nullptr;
            CommitEntity(tag, false);
            operationStep = 0;
        }
    }
    isAuxiliaryBufferDirty = true;
}

// ---- auxiliary drawing of the tag and material placement tools

void XOpenglEs20Widget::AppendPlaceAndTagDrawing(QVector<XOpenglVerticesItem*>& items)
{
    if (!windowType)
        return;
    switch (state) {
    case TagLine:
    case TagAlign:
        // There is no tag before the first point is fixed or after a commit, and then nothing is
        // added.
        if (tagLineBeingDrawn) {
            QVector<XOpenglTexturesItem*> textures;
            XInfo info;
            const bool drawn = tagLineBeingDrawn->GetOpenglVerticesAndTexturesList(GetOpenglParam(), items, textures, info);
            // Only the vertices are passed on through items. The textures are freed before the
            // result is checked, so the failing path does not leak them.
            qDeleteAll(textures);
            if (!drawn) {
                emit SendCommandMsg(info);
                break;
            }
            // The measured span so far: from the first point to the second (or the cursor).
            auto* line = new XOpenglVerticesItem(Lines, GetOpenglParam()->highlightColor, nullptr);
            line->AppendVertices(tagLineBeingDrawn->GetBasePoint());
            // The widget's own second point is used because the tag's Vx and Vy are not set until
            // that point is fixed.
            line->AppendVertices(tagLineSecondPoint);
            items.append(line);
        }
        break;
    case TagAngle:
    // The pointer is null from a commit until the next centre is fixed, so AppendEntityDrawing has
    // to accept null.
    case TagArcLength: AppendEntityDrawing(tagAngleBeingDrawn, items); break;
    case TagRadius:
    case TagDiam: AppendEntityDrawing(tagRadiusBeingDrawn, items); break;
    case CreateLineMaterial: AppendEntityDrawing(lineMaterialBeingPlaced, items); break;
    case CreateSlabMaterial: AppendEntityDrawing(slabMaterialBeingPlaced, items); break;
    case CreatePartsMaterial: AppendEntityDrawing(partsMaterialBeingPlaced, items); break;
    case CreateGlueMaterial: AppendEntityDrawing(glueMaterialBeingPlaced, items); break;
    default: break;
    }
}

} // namespace qav::ui::custom
