// Repository of the system log entries.
#pragma once
#include "api_cpp/entity/ui/x_system_log_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_system_log_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::ui::XSystemLogEntity>;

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
