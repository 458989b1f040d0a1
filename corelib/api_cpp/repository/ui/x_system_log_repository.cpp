// Repository of the system log entries.
#include "api_cpp/repository/ui/x_system_log_repository.h"
#include "api_h/repository/x_base_repository.h"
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

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::ui::XSystemLogEntity>;
