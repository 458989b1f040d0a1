// Repository of the custom command strings of users.
#pragma once
#include "api_cpp/entity/ui/x_str_command_users_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_str_command_users_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::ui::XStrCommandUsersEntity>;

namespace qav::repository::ui {

// Process-wide repository of XStrCommandUsersEntity; the generic members serve it.
class QAV_CORE_API XStrCommandUsersRepository : public qav::core::XBaseRepository<qav::entity::ui::XStrCommandUsersEntity>
{
public:
    ~XStrCommandUsersRepository() override;
    static XStrCommandUsersRepository& GetRepository();

private:
    XStrCommandUsersRepository();
};

} // namespace qav::repository::ui
