// Repository of the system log entries.
#include "api_cpp/repository/ui/x_system_log_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::ui::XSystemLogEntity)

namespace qav::repository::ui {

XSystemLogRepository::XSystemLogRepository() = default;
XSystemLogRepository::~XSystemLogRepository() = default;

XSystemLogRepository& XSystemLogRepository::GetRepository()
{
    static XSystemLogRepository repository;
    return repository;
}

} // namespace qav::repository::ui
