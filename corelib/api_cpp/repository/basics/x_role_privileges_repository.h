// Repository of the privileges granted to roles.
#pragma once
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_role_privileges_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::basics::XRolePrivilegesEntity>;

namespace qav::repository::basics {

// Process-wide repository of XRolePrivilegesEntity; the generic members serve it.
class QAV_CORE_API XRolePrivilegesRepository : public qav::core::XBaseRepository<qav::entity::basics::XRolePrivilegesEntity>
{
public:
    ~XRolePrivilegesRepository() override;
    static XRolePrivilegesRepository& GetRepository();

private:
    XRolePrivilegesRepository();
};

} // namespace qav::repository::basics
