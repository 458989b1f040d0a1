// Repository of the privileges granted directly to users.
#pragma once
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_users_privileges_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::basics::XUsersPrivilegesEntity>;

namespace qav::repository::basics {

// Process-wide repository of XUsersPrivilegesEntity; the generic members serve it.
class QAV_CORE_API XUsersPrivilegesRepository : public qav::core::XBaseRepository<qav::entity::basics::XUsersPrivilegesEntity>
{
public:
    ~XUsersPrivilegesRepository() override;
    static XUsersPrivilegesRepository& GetRepository();

private:
    XUsersPrivilegesRepository();
};

} // namespace qav::repository::basics
