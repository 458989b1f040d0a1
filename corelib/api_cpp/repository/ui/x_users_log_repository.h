// Repository of the user log entries.
#pragma once
#include "api_cpp/entity/ui/x_users_log_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_users_log_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::ui::XUsersLogEntity>;

namespace qav::repository::ui {

// Process-wide repository of XUsersLogEntity; the generic members serve it.
class QAV_CORE_API XUsersLogRepository : public qav::core::XBaseRepository<qav::entity::ui::XUsersLogEntity>
{
public:
    ~XUsersLogRepository() override;
    static XUsersLogRepository& GetRepository();

private:
    XUsersLogRepository();
};

} // namespace qav::repository::ui
