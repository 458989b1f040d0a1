// Service of the custom command strings of users.
#pragma once
#include "api_cpp/entity/ui/x_str_command_users_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::ui {

// Process-wide service of XStrCommandUsersEntity; records save themselves through it without the change signal.
class QAV_CORE_API XStrCommandUsersService : public qav::core::XBaseService<qav::entity::ui::XStrCommandUsersEntity>
{
public:
    ~XStrCommandUsersService() override;
    static XStrCommandUsersService& GetService();

private:
    XStrCommandUsersService();
};

} // namespace qav::service::ui
