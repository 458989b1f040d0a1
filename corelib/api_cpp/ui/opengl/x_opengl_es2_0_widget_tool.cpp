// The window design view's primitive creation tools (straight line, rectangle). Each tool is a step
// machine: step 0 starts it, the middle steps fix points, the last one commits the entity to the
// window type as one undo group.
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include <utility>
#include <QtMath>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XRectangularEntity;
using qav::entity::doorwindow::XStraightLineEntity;

QString XOpenglEs20Widget::GetNewEntityName(const QString& prefix) const
{
    return prefix + QString::number(windowType->GetSubMaxIndex() + 1);
}

void XOpenglEs20Widget::PromptPoint(int textId, bool withMessage)
{
    inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(textId), XOpenglUserInputWidget::Point);
    if (withMessage) {
        XInfo info{XLanguageContentType(textId)};
        emit SendCommandMsg(info);
    }
}

void XOpenglEs20Widget::PromptFirstPoint(bool withMessage) { PromptPoint(10011, withMessage); }

void XOpenglEs20Widget::StartTool()
{
    setCursor(Qt::CrossCursor);
    PromptFirstPoint(true);
    operationStep = 1;
}

// Hands a finished entity to the window type and records it as one undo group.
void XOpenglEs20Widget::CommitEntity(XOpenglBaseEntity* entity, bool stopPolar)
{
    windowType->AppendSub(entity);
    if (stopPolar)
        BeginCatchByPolarAxis(false, QVector3D());
    emit OnChanged();
    emit SendEdit();
    isEntityBufferDirty = true;
    entity->AddGiveUpAndRedo(1);
    DropUnreachableDeleteRecords(true);
    AddOperation(entity);
    update();
}

void XOpenglEs20Widget::FirstPointFixed(XOpenglBaseEntity* entity, const QString& prefix, const QVector3D& p, bool polar)
{
    entity->SetName(GetNewEntityName(prefix));
    if (polar)
        BeginCatchByPolarAxis(true, p);
    inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10012), XOpenglUserInputWidget::Point);
    operationStep = 2;
}

void XOpenglEs20Widget::CommitDrawn(XOpenglBaseEntity* entity, bool stopPolar, bool again)
{
    CommitEntity(entity, stopPolar);
    operationStep = again ? 1 : 0;
    PromptFirstPoint(again);
}

void XOpenglEs20Widget::BeginCreateLine(OperationSource source, const QVector3D& p)
{
    if (!windowType)
        return;
    const bool fix = source == MousePress || source == TypedInput;
    switch (operationStep) {
    case 0: StartTool(); break;
    case 1:
        if (fix) {
            delete lineBeingDrawn;
            lineBeingDrawn = new XStraightLineEntity(windowType->GetId(), p, p);
            FirstPointFixed(lineBeingDrawn, QStringLiteral("l"), p, true);
        } else if (source == MouseMove) {
            isAuxiliaryBufferDirty = true;
        }
        break;
    case 2:
        if (!lineBeingDrawn)
            break;
        if (source == MouseMove) {
            lineBeingDrawn->SetEndPoint(p);
            isAuxiliaryBufferDirty = true;
        } else if (fix) {
            lineBeingDrawn->SetEndPoint(p);
            CommitDrawn(std::exchange(lineBeingDrawn, nullptr), true, true);
        }
        break;
    default: break;
    }
}

void XOpenglEs20Widget::BeginCreateRect(OperationSource source, const QVector3D& p)
{
    if (!windowType)
        return;
    const bool fix = source == MousePress || source == TypedInput;
    switch (operationStep) {
    case 0: StartTool(); break;
    case 1:
        if (fix) {
            delete rectBeingDrawn;
            rectBeingDrawn = new XRectangularEntity(windowType->GetId(), p, 0, 0);
            firstCorner = p;
            FirstPointFixed(rectBeingDrawn, QStringLiteral("r"), p, false);
        } else if (source == MouseMove) {
            isAuxiliaryBufferDirty = true;
        }
        break;
    case 2:
        if (!rectBeingDrawn || !(fix || source == MouseMove))
            break;
        // Whatever diagonal the corners span, the base is the lower-left corner and the size positive.
        rectBeingDrawn->SetBasePoint(QVector3D(qMin(firstCorner.x(), p.x()), qMin(firstCorner.y(), p.y()), firstCorner.z()));
        rectBeingDrawn->SetW(qAbs(double(p.x()) - firstCorner.x()));
        rectBeingDrawn->SetH(qAbs(double(p.y()) - firstCorner.y()));
        isAuxiliaryBufferDirty = true;
        if (fix)
            CommitDrawn(std::exchange(rectBeingDrawn, nullptr), false, false);
        break;
    default: break;
    }
}

// Ctrl held while a line is drawn: the end stays on the horizontal or vertical through its start,
// whichever is nearer to the cursor.
QVector3D XOpenglEs20Widget::ConstrainToAxis(const QVector3D& start, QVector3D p)
{
    if (qAbs(p.y() - start.y()) <= qAbs(p.x() - start.x()))
        p.setY(start.y());
    else
        p.setX(start.x());
    return p;
}

} // namespace qav::ui::custom
