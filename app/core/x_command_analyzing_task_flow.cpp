// The dispatcher's task-flow cache, the ribbon badges it feeds and the waiting lists of the views.
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_task_flow_entity.h"
#include "api_cpp/other/x_language.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/basics/x_users_message_view.h"
#include "ui/view/jxc/x_apply_cost_view.h"
#include "ui/view/jxc/x_examine_view.h"
#include "ui/view/jxc/x_in_storage_view.h"
#include "ui/view/jxc/x_out_storage_view.h"
#include "ui/view/jxc/x_purchase_view.h"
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
    // The periodic look is the dispatcher's own: what it reads is no open view's.
    const qav::core::XTableChanges::XReaderScope noView(0);
    const QList<QVariant> ids
        = taskFlowService->GetAllNotCompleteIdByUsers(app.enterprise->GetId(), app.users->GetId(),
                                                      app.GetIsEnterpriseCreateUsers());
    // With no open flow left the badges are still recounted, so the last to-do done clears them.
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
            LogInfo(QStringLiteral("XCommandAnalyzing::OnWebsocketAsynchronous未知任务类型：") + QString::number(type));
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

namespace {
// Items of one waiting list as the view's item type; the list owns them until the view takes them.
template <typename Item> QList<Item*> Cast(const QList<qav::core::XBaseEntity*>& list)
{
    QList<Item*> items;
    for (qav::core::XBaseEntity* entity : list)
        items << static_cast<Item*>(entity);
    return items;
}
} // namespace

qav::ui::view::XBaseView* XCommandAnalyzing::OpenListView(XCommand& command, const QMetaObject& metaObject,
                                                          const std::function<qav::ui::view::XBaseView*(QWidget*)>& create,
                                                          const QString& title)
{
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    if (views->IsOpenAndActivate(metaObject, command.info, QString(), true))
        return views->GetCurrentView();
    qav::ui::view::XBaseView* view = create(views);
    if (!views->AddView(view))
        return nullptr;
    AppendLately(command, title, QString());
    return view;
}

bool XCommandAnalyzing::BeginTaskFlow(XCommand& command)
{
    using namespace qav::ui::view;
    using namespace qav::entity::jxc;
    static const XCommandType LIST_TYPES[3] = {800, 809, 813};
    switch (command.type) {
    case 823:
    case 824:
    case 825: {
        // A view hands over a line for the cost application, receipt or issue view; the next
        // opening of that view takes the waiting list.
        QObject* object = command.params.value(QStringLiteral("pEntity")).value<QObject*>();
        qav::core::XBaseEntity* entity = nullptr;
        if (command.type == 823)
            entity = qobject_cast<XApplyCostItemEntity*>(object);
        else if (command.type == 824)
            entity = qobject_cast<XInStorageItemEntity*>(object);
        else
            entity = qobject_cast<XOutStorageItemEntity*>(object);
        if (!entity) {
            LogInfo(command.type == 823 ? QStringLiteral("不支持的数据类型") : QStringLiteral("没有参数或数据类型不正确"));
            return true;
        }
        QList<qav::core::XBaseEntity*>& list = pendingLists[command.type - 823];
        list.append(entity);
        mainWindow->GetMainMenuTab()->ShowLabel(LIST_TYPES[command.type - 823], QString::number(list.size()));
        return true;
    }
    case 800:
    case 809:
    case 813: {
        const int index = command.type == 800 ? 0 : command.type == 809 ? 1 : 2;
        XBaseView* target = nullptr;
        if (index == 0)
            target = OpenListView(command, XApplyCostView::staticMetaObject,
                                  [](QWidget* dock) { return new XApplyCostView(dock); }, XLanguage::Tr(1066));
        else if (index == 1)
            target = OpenListView(command, XInStorageView::staticMetaObject,
                                  [](QWidget* dock) { return new XInStorageView(dock); }, XLanguage::Tr(1070));
        else
            target = OpenListView(command, XOutStorageView::staticMetaObject,
                                  [](QWidget* dock) { return new XOutStorageView(dock); }, XLanguage::Tr(1072));
        QList<qav::core::XBaseEntity*>& list = pendingLists[index];
        if (!target || list.isEmpty())
            return true;
        if (auto* view = qobject_cast<XApplyCostView*>(target))
            view->AppendWaitItemList(Cast<XApplyCostItemEntity>(list));
        else if (auto* view = qobject_cast<XInStorageView*>(target))
            view->CreateInStorage(Cast<XInStorageItemEntity>(list));
        else if (auto* view = qobject_cast<XOutStorageView*>(target))
            view->CreateOutStorage(Cast<XOutStorageItemEntity>(list));
        else
            return true;
        // The view took the items over.
        list.clear();
        mainWindow->GetMainMenuTab()->ShowLabel(command.type, QString());
        return true;
    }
    case 803:
    case 805: {
        XBaseView* target = command.type == 803
            ? OpenListView(command, XExamineView::staticMetaObject,
                           [](QWidget* dock) { return new XExamineView(dock); }, XLanguage::Tr(360))
            : OpenListView(command, XPurchaseView::staticMetaObject,
                           [](QWidget* dock) { return new XPurchaseView(dock); }, XLanguage::Tr(1443));
        if (target)
            target->AppendTaskFlow(command.type == 803 ? GetNotCompleteTaskFlowList({0, 1, 2, 3, 4})
                                                       : GetNotCompleteTaskFlowList({6}));
        return true;
    }
    case 10036: {
        // The notices are read once the messages open; a failed write is reported, the view still opens.
        const QList<XTaskFlowEntity*> notices = GetNotCompleteTaskFlowList({8});
        XInfo completed;
        if (!notices.isEmpty() && !taskFlowService->Complete(notices, completed)) {
            command.info.Append(completed);
            command.info.SetWarning();
        }
        OpenListView(command, XUsersMessageView::staticMetaObject,
                     [](QWidget* dock) { return new XUsersMessageView(dock); }, XLanguage::Tr({65, 140}));
        return true;
    }
    default: return false;
    }
}

} // namespace qav::core
