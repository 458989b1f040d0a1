// The 3-D perspective view of a door/window instance.
#include "ui/view/doorwindow/x_door_window_model_perspective_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_opengl_state.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QHBoxLayout>

namespace qav::ui::view {

using qav::core::XInfo;
using qav::core::XLanguage;

// The instance arrives as a base entity and is kept only if the cast finds a door/window;
// otherwise the member stays null and InitUiAndData refuses to open the view.
XDoorWindowModelPerspectiveView::XDoorWindowModelPerspectiveView(qav::core::XBaseEntity* doorWindow, QWidget* parent)
    : XBaseView(117, parent)
    , doorWindow(qobject_cast<qav::entity::doorwindow::XDoorWindowEntity*>(doorWindow))
    , doorWindowService(qav::service::doorwindow::XDoorWindowService::GetService())
    , projectService(qav::service::customer::XProjectService::GetService())
{
    // The bare name is the constructor's parameter and "this->" the member, so the test means that
    // something was passed but the cast rejected it. A null argument skips the delete.
    if (doorWindow && !this->doorWindow)
        delete doorWindow; // not an instance: nothing to show, but it was handed over
    SetHelpType(59);
    SetSavePrivilegesTypeList({305});
}

XDoorWindowModelPerspectiveView::~XDoorWindowModelPerspectiveView()
{
    // The widget draws the instance's window type: it goes first.
    delete designWidget;
    designWidget = nullptr;
    // The project is set only when the load found a job, and the instance is attached to that job
    // straight afterwards. Without a project nobody else holds the instance, so it is deleted
    // directly; doing both would free it twice.
    if (project)
        delete project; // its job holds the instance
    else
        delete doorWindow;
}

qav::core::XBaseEntity* XDoorWindowModelPerspectiveView::GetDoorWindow() const
{
    return doorWindow;
}

bool XDoorWindowModelPerspectiveView::InitUiAndData(XInfo& info)
{
    if (!doorWindow) {
        info.Append(10169);
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(695) + QStringLiteral("[") + doorWindow->GetName() + QStringLiteral("]"));
    SetEntityId(doorWindow->GetId());
    // One id ties the progress messages of this opening together. Every exit from here on sends
    // 100, so a failed load also ends its progress display.
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(taskId, GetTitle(), 20);

    // The project with the instance's job: the instance reaches project materials, parameters and
    // the enterprise through its parents, which its evaluation and material choices read.
    project = projectService.QueryParamAndParent(doorWindow->GetEngineeringId(), QStringLiteral("e_p"),
                                                 qav::core::XBeanTool::InitLoadMap({QStringLiteral("pm"),
                                                                                    QStringLiteral("pp")}));
    // A project without a job is useless here, as the instance would have no parent. The pointer
    // is reset to null after the delete because the destructor uses it to decide who frees the
    // instance.
    if (!project || project->GetEngineeringList().isEmpty()) {
        delete project;
        project = nullptr;
        info.Append(10073);
        info.SetError();
        emit SendInitProgress(taskId, GetTitle(), 100);
        return false;
    }
    project->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    // From here the job owns the instance. Later failures simply return and leave the cleanup to
    // the destructor, which deletes the project.
    project->GetEngineeringList().first()->AppendDoorWindow(doorWindow);

    X_LOG_DEBUG << QStringLiteral("填充实例模型数据--开始");
    doorWindowService.QueryParam(
        {doorWindow}, qav::core::XBeanTool::InitLoadMap(
                          {QStringLiteral("dwpd"), QStringLiteral("pdb"), QStringLiteral("pdp"), QStringLiteral("pdi"),
                           QStringLiteral("dwi"), QStringLiteral("dwpv"), QStringLiteral("dwppv"),
                           QStringLiteral("rms"), QStringLiteral("ams"), QStringLiteral("wt"), QStringLiteral("wts"),
                           QStringLiteral("sf"), QStringLiteral("wtp"), QStringLiteral("pel"),
                           QStringLiteral("subWt")}));
    emit SendInitProgress(taskId, GetTitle(), 40);
    qav::entity::doorwindow::XWindowTypeEntity* windowType = doorWindow->GetWindowTypeEntity();
    if (!windowType) {
        info.Append(10084);
        info.SetError();
        emit SendInitProgress(taskId, GetTitle(), 100);
        return false;
    }
    // Set before the widget is created, so that the widget receives the window type with its
    // animation already switched on.
    windowType->SetIsStartAnimation(true);

    layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    designWidget = new qav::ui::custom::XOpenglEs20Widget(windowType, this);
    designWidget->installEventFilter(this);
    connect(designWidget, &qav::ui::custom::XOpenglEs20Widget::OnCurCoordinate, this,
            &XDoorWindowModelPerspectiveView::CurCoordinate);
    // Connected before the evaluation below, so that an error or progress message the widget sends
    // during it reaches the view.
    connect(designWidget, &qav::ui::custom::XOpenglEs20Widget::SendCommandMsg, this, &XBaseView::SendCommandMsg);
    connect(designWidget, &qav::ui::custom::XOpenglEs20Widget::SendInitProgress, this, &XBaseView::SendInitProgress);
    // A failed evaluation is reported by the widget itself; the view is still built.
    designWidget->BeginWindowTypeProperty();
    // The configured values go in first and the next two assignments come after them, so the
    // instance's show type and the hidden-parts setting hold whatever the configuration contains.
    qav::ui::custom::XOpenglParam* param = designWidget->GetOpenglParam();
    qav::service::ui::XUiConfigService::GetService().InitOpenglParam(param);
    param->showType = static_cast<int>(windowType->GetShowTypeToEnum());
    param->isShowHidden = false; // only the visible parts
    layout->addWidget(designWidget);
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 151});
    emit SendInitProgress(taskId, GetTitle(), 100);
    return true;
}

void XDoorWindowModelPerspectiveView::StateSwitch(int code)
{
    // There is no widget until InitUiAndData has succeeded; an operation arriving before that is
    // dropped.
    if (designWidget)
        designWidget->StateSwitch(static_cast<qav::core::XOpenGLState>(code));
}

void XDoorWindowModelPerspectiveView::ViewExtendBtn(const QString& caption)
{
    // Buttons are recognised by their translated caption, so this must be the same text id that
    // was given to AppendViewExtendBtnList. Other captions go to the base class.
    if (caption == XLanguage::Tr(151)) {
        StateSwitch(qav::core::ParallelFrontView); // the camera of the opening front view
        return;
    }
    XBaseView::ViewExtendBtn(caption);
}

void XDoorWindowModelPerspectiveView::CurCoordinate(const QVector3D& point)
{
    // Six significant digits, not six decimals: 1234.5678 reads "1234.57", 0.5 stays "0.5", and
    // 1500000 becomes "1.5e+06".
    const QString text = QStringLiteral("x:") + QString::number(point.x(), 'g', 6) + QStringLiteral(",y:")
                         + QString::number(point.y(), 'g', 6) + QStringLiteral(",z:")
                         + QString::number(point.z(), 'g', 6);
    // The slot is looked up by name at run time, so renaming OnStatusInfo or changing its single
    // QString argument breaks this call without a compile error.
    if (QWidget* dock = GetViewDockwidget())
        QMetaObject::invokeMethod(dock, "OnStatusInfo", Q_ARG(QString, text));
}

void XDoorWindowModelPerspectiveView::showEvent(QShowEvent* event)
{
    XBaseView::showEvent(event);
    // The limit is passed on at every show; a view whose start failed has no widget to ask.
    if (designWidget)
        qav::X_APPLICATION.SetMaxTextureSize(designWidget->GetMaxTextureSize());
}

} // namespace qav::ui::view
