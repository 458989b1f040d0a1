// Service of the users log (what users did).
#include "api_cpp/service/ui/x_users_log_service.h"

namespace qav::service::ui {

XUsersLogService::XUsersLogService() = default;

XUsersLogService* XUsersLogService::GetService()
{
    static XUsersLogService service;
    return &service;
}

} // namespace qav::service::ui
