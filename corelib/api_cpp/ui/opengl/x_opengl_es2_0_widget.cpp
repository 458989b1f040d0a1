// The window design view: construction, destruction and the binding operations the host uses.
// States are in x_opengl_es2_0_widget_state.cpp, edits in x_opengl_es2_0_widget_edit.cpp.
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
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
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_ui_config_type.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_window_type_script_tool.h"
#include <QAction>
#include <QMenu>

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialTypeEntity;

// Builds the design view, tears it down, and takes the window type, lists and material types the
// host hands over. The constructor wires menu, timer and encoder signals to this view's slots, so
// the drawing and editing code runs from events afterwards. Ownership decides most of the rest:
// window types and list entries are only pointed to, while the four material types, the timer, the
// script tool and the encoder process are deleted here. Replacing the window type first drops the
// state tied to the old one.
XOpenglEs20Widget::XOpenglEs20Widget(XWindowTypeEntity* windowType, QWidget* parent)
    : XOpenGLWidget(parent), windowType(windowType)
{
    // Created without a parent, so the destructor has to delete it; the same holds for the video
    // process below.
    animationTimer = new QTimer;
    // Without mouse tracking, move events would arrive only while a button is held, and a tool's
    // preview could not follow the cursor between clicks.
    setAttribute(Qt::WA_MouseTracking, true);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);

    const QString dots = QStringLiteral("...");
    // The menu is the parent of each action and deletes them with itself, which is why the
    // destructor leaves them alone.
    materialFilterAction = new QAction(XLanguage::Tr({104, 23, 422}) + dots, contextMenu);
    pelFilterAction = new QAction(XLanguage::Tr({1001, 23, 422}) + dots, contextMenu);
    changeMaterialTypeAction = new QAction(XLanguage::Tr({1184, 237}) + dots, contextMenu);
    parentRegionAction = new QAction(QStringLiteral("选择父区域"), contextMenu);
    openModelAction = new QAction(QStringLiteral("打开模型"), contextMenu);
    bendPelAction = new QAction(QStringLiteral("选择弯曲图元..."), contextMenu);
    for (QAction* action : {materialFilterAction, pelFilterAction, changeMaterialTypeAction, parentRegionAction,
                            openModelAction, bendPelAction})
        contextMenu->addAction(action);
    // One connection serves the whole menu; the slot tells the commands apart by the action it
    // receives.
    connect(contextMenu, &QMenu::triggered, this, &XOpenglEs20Widget::RightTriggered);

    connect(animationTimer, &QTimer::timeout, this, &XOpenglEs20Widget::RefreshAnimationFrame);
    connect(this, &XOpenGLWidget::SendOperationPoint, this, &XOpenglEs20Widget::OnOperationPoint);
    if (windowType)
        windowType->SetAnimationFunctionFrame(
            qav::service::ui::XUiConfigService::GetService().GetIntVal(UC_FramesWindowTypeAnimation));
    videoProcess = new QProcess;
    connect(videoProcess, &QProcess::errorOccurred, this, &XOpenglEs20Widget::OnErrorOccurredByAnimationVideoProcess);
    // The signal is overloaded, so the two-argument form is picked explicitly. The direct
    // connection runs the slot inside the emission, before the process code that emitted it
    // continues.
    connect(videoProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &XOpenglEs20Widget::OnVideoProcessFinished, Qt::DirectConnection);
    connect(videoProcess, &QProcess::readyReadStandardOutput, this, &XOpenglEs20Widget::OnVideoProcessOutput);
    connect(videoProcess, &QProcess::readyReadStandardError, this, &XOpenglEs20Widget::OnVideoProcessErrorOutput);
}

XOpenglEs20Widget::~XOpenglEs20Widget()
{
    // Stopped first, so that no animation frame is requested while the state it would draw is
    // being freed.
    animationTimer->stop();
    CleanupUnfinished();
    // The polyline tool keeps its unfinished polyline until the tool restarts; it goes with the view.
    delete polylineBeingDrawn;
    polylineBeingDrawn = nullptr;
    // Passing null frees the held type and clears the member; a kind that was never set is skipped
    // by the equality test.
    ReplaceMaterialType(lineMaterialType, nullptr);
    ReplaceMaterialType(slabMaterialType, nullptr);
    ReplaceMaterialType(partsMaterialType, nullptr);
    ReplaceMaterialType(glueMaterialType, nullptr);
    ClearClipboard();
    ClearDeleteHistory();
    delete animationTimer;
    delete scriptTool;
    ReleaseSectionPreview();
    // An encoder still running is stopped without reports to a host that is going away.
    videoProcess->disconnect(this);
    if (videoProcess->state() != QProcess::NotRunning) {
        videoProcess->kill();
        // kill() does not wait for the process to end, so this blocks for up to 3 seconds before
        // the object is deleted.
        videoProcess->waitForFinished(3000);
    }
    delete videoProcess;
}

void XOpenglEs20Widget::SetWindowTypeEntity(XWindowTypeEntity* value)
{
    if (!value) {
        X_LOG_INFO << QStringLiteral("XOpenglEs20Widget::SetWindowTypeEntity参数为空");
        return;
    }
    // Setting the current window type again keeps the selection, the unfinished work and the
    // delete history.
    if (value == windowType)
        return;
    // Work in progress and the undo history belong to the old window type.
    CleanupUnfinished();
    selectedEntityList.clear();
    highlightEntity = nullptr;
    ClearDeleteHistory();
    // Assigned last, so the cleanup above still runs against the old window type, which is not
    // deleted because it belongs to the host.
    windowType = value;
}

void XOpenglEs20Widget::SetWindowTypeList(const QList<XWindowTypeEntity*>& list)
{
    // The getter returns this very list by reference, so a caller may pass it straight back.
    if (&list != &windowTypeList)
        windowTypeList = list;
}

void XOpenglEs20Widget::SetSubWindowTypeList(const QList<qav::entity::doorwindow::XSubWindowTypeEntity*>& list)
{
    if (&list != &subWindowTypeList)
        subWindowTypeList = list;
}

// Takes the member pointer by reference, so one routine serves all four kinds. Each kind deletes
// what it holds, so one object must not be handed to two kinds.
void XOpenglEs20Widget::ReplaceMaterialType(XMaterialTypeEntity*& held, XMaterialTypeEntity* type)
{
    // Guards against freeing the object that is to be kept: setting A twice leaves A alive, while
    // setting B after A deletes A and holds B.
    if (held == type)
        return;
    delete held;
    held = type;
}

void XOpenglEs20Widget::SetLineMaterialType(XMaterialTypeEntity* type) { ReplaceMaterialType(lineMaterialType, type); }

void XOpenglEs20Widget::SetSlabMaterialType(XMaterialTypeEntity* type) { ReplaceMaterialType(slabMaterialType, type); }

void XOpenglEs20Widget::SetPartsMaterialType(XMaterialTypeEntity* type) { ReplaceMaterialType(partsMaterialType, type); }

void XOpenglEs20Widget::SetGlueMaterialType(XMaterialTypeEntity* type) { ReplaceMaterialType(glueMaterialType, type); }

bool XOpenglEs20Widget::BeginWindowTypeProperty()
{
    if (!windowType)
        return false;
    XInfo info;
    windowType->BeginProperty(info);
    // The evaluation reports success through the flag in info; listeners are told only after it
    // has succeeded.
    if (info.GetIsFunResult()) {
        emit SendEvaluated();
        return true;
    }
    // The type is set before sending, so that the receiver gets the message marked as an error.
    info.SetType(1);
    emit SendCommandMsg(info);
    return false;
}

void XOpenglEs20Widget::RetiredCommand() const { X_LOG_INFO << QStringLiteral("命令已经不支持"); }

} // namespace qav::ui::custom
