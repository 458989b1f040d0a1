// Repository of the roles.
#pragma once
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_role_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::basics::XRoleEntity>;

namespace qav::repository::basics {

// Process-wide repository of XRoleEntity; the generic members serve it.
class QAV_CORE_API XRoleRepository : public qav::core::XBaseRepository<qav::entity::basics::XRoleEntity>
{
public:
    ~XRoleRepository() override;
    static XRoleRepository& GetRepository();

private:
    XRoleRepository();
};

} // namespace qav::repository::basics
