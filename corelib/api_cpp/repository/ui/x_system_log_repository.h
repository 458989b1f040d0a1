// Repository of the system log entries.
#pragma once
#include "api_cpp/entity/ui/x_system_log_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::ui {

// Process-wide repository of XSystemLogEntity; the generic members serve it.
class QAV_CORE_API XSystemLogRepository : public qav::core::XBaseRepository<qav::entity::ui::XSystemLogEntity>
{
public:
    ~XSystemLogRepository() override;
    static XSystemLogRepository& GetRepository();

private:
    XSystemLogRepository();
};

} // namespace qav::repository::ui
