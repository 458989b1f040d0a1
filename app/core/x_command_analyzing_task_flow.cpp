// The dispatcher's task-flow cache, the ribbon badges it feeds and the waiting lists of the views.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "core/x_command_analyzing.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <QSet>

namespace qav::core {

namespace {
bool IsOpen(const qav::entity::jxc::XTaskFlowEntity* flow)
{
    return !flow->GetIsDelEntityState() && flow->GetCompleteTime() == qav::core::NULL_DATETIME;
}
} // namespace

void XCommandAnalyzing::OnUsersSessionInfoTimer()
{
    qav::XApplication& app = qav::X_APPLICATION;
    if (!app.users || !app.enterprise)
        return;
    const QList<QVariant> ids
        = taskFlowService->GetAllNotCompleteIdByUsers(app.enterprise->GetId(), app.users->GetId(),
                                                      app.GetIsEnterpriseCreateUsers());
    if (ids.isEmpty())
        return;
    QSet<QString> cached;
    for (const qav::entity::jxc::XTaskFlowEntity* flow : qAsConst(taskFlowList))
        cached.insert(flow->GetId());
    QList<QVariant> missing;
    for (const QVariant& id : ids)
        if (!cached.contains(id.toString()))
            missing << id;
    if (!missing.isEmpty())
        taskFlowList.append(taskFlowService->GetAll(missing));

    int approval = 0;
    int purchase = 0;
    int notice = 0;
    for (const qav::entity::jxc::XTaskFlowEntity* flow : qAsConst(taskFlowList)) {
        // Deleted flows are no longer to-dos: they count nowhere.
        if (!IsOpen(flow))
            continue;
        const int type = flow->GetTaskType();
        if (type >= 0 && type <= 4)
            ++approval;
        else if (type == 6)
            ++purchase;
        else if (type == 8)
            ++notice;
        else
            systemLogService->Info(QStringLiteral("XCommandAnalyzing::OnWebsocketAsynchronous未知任务类型：")
                                   + QString::number(type));
    }
    if (!mainWindow || !mainWindow->GetMainMenuTab())
        return;
    auto badge = [](int count) { return count > 0 ? QString::number(count) : QString(); };
    qav::ui::menutab::XMainMenuTab* ribbon = mainWindow->GetMainMenuTab();
    ribbon->ShowLabel(803, badge(approval));
    ribbon->ShowLabel(805, badge(purchase));
    ribbon->ShowLabel(10036, badge(notice));
}

QList<qav::entity::jxc::XTaskFlowEntity*> XCommandAnalyzing::GetNotCompleteTaskFlowList(
    const QList<int>& taskTypes) const
{
    QList<qav::entity::jxc::XTaskFlowEntity*> list;
    for (qav::entity::jxc::XTaskFlowEntity* flow : taskFlowList)
        if (IsOpen(flow) && taskTypes.contains(flow->GetTaskType()))
            list << flow;
    return list;
}

bool XCommandAnalyzing::BeginTaskFlow(XCommand& command)
{
    // 823-825: a view hands over a line for the cost application, receipt or issue view; the
    // next opening of that view (800, 809, 813) takes the waiting list.
    if (command.type < 823 || command.type > 825)
        return false;
    auto* entity = command.params.value(QStringLiteral("pEntity")).value<qav::core::XBaseEntity*>();
    if (entity)
        pendingLists[command.type - 823].append(entity);
    return true;
}

} // namespace qav::core
