// Service of the system log (program events).
#include "api_cpp/service/ui/x_system_log_service.h"

namespace qav::service::ui {

XSystemLogService::XSystemLogService() = default;

XSystemLogService* XSystemLogService::GetService()
{
    static XSystemLogService service;
    return &service;
}

} // namespace qav::service::ui
