// What the dispatcher's tests share: privileges granted by command, commands given as a user
// would, the recent list read by command, and the views of a case closed again.
#pragma once
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include "x_test_support.h"

namespace qav::test {

// Grants the signed-in user (of enterprise "e1") every privilege that lists `type`.
inline void GrantCommand(qav::core::XCommandType type)
{
    auto* users = qav::X_APPLICATION.users;
    const auto& map = qav::entity::basics::XPrivilegesEntity::PRIVILEGES_AND_COMMAND_TYPE_MAP;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.value().contains(type))
            users->GetUPList().append(
                new qav::entity::basics::XUsersPrivilegesEntity(QStringLiteral("e1"), users->GetId(), it.key()));
}

// Gives one command at once and returns the text of its outcome.
inline QString RunCommandNow(qav::core::XCommandAnalyzing* dispatcher, qav::core::XCommandOrigin origin,
                             qav::core::XCommandType type, const QVariantMap& params = {})
{
    qav::core::XInfo info;
    dispatcher->Begin(origin, type, params, info);
    return info.GetInfo();
}

// The number of recent entries of command `type`.
inline int LatelyCountOf(qav::core::XCommandType type)
{
    int n = 0;
    for (const auto* entry : qav::service::ui::XLatelyService::GetService().GetItemList())
        n += entry->GetCommandType() == type ? 1 : 0;
    return n;
}

// Closes every view but the first (the welcome view), then waits past the command buffer.
inline void CloseAddedViews(qav::ui::XMainWindow* window)
{
    auto* views = window->GetViewDockwidget();
    while (views->GetViewList().size() > 1)
        views->TabClose(views->GetViewList().size() - 1);
    WaitPastCommandBuffer();
}

// The signed-in user and enterprise of a test given back.
inline void ReleaseSignedIn()
{
    qav::XApplication& app = qav::X_APPLICATION;
    delete app.users;
    app.users = nullptr;
    delete app.enterprise;
    app.enterprise = nullptr;
}

} // namespace qav::test
