// Service of the system log: writes an enterprise's log entries at or above a minimum level.
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/ui/x_system_log_repository.h"

namespace qav::service::ui {

XSystemLogService::XSystemLogService() : XBaseService(qav::repository::ui::XSystemLogRepository::GetRepository()) {}
XSystemLogService::~XSystemLogService() = default;

XSystemLogService& XSystemLogService::GetService()
{
    static XSystemLogService service;
    return service;
}

void XSystemLogService::SetInit(const QString& enterpriseId, qav::core::XLogLevel minLevel)
{
    enterpriseId_ = enterpriseId;
    minLevel_ = minLevel;
}

void XSystemLogService::Write(qav::core::XLogLevel level, const QString& content)
{
    if (minLevel_ > level)
        return;
    qav::entity::ui::XSystemLogEntity entry(enterpriseId_, level, content);
    Save(&entry, false);
}

} // namespace qav::service::ui

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::ui::XSystemLogEntity>;
