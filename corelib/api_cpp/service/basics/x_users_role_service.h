// Service of the links of users to roles.
#pragma once
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::basics {

// Process-wide service of XUsersRoleEntity; records save themselves through it without the change signal.
class QAV_CORE_API XUsersRoleService : public qav::core::XBaseService<qav::entity::basics::XUsersRoleEntity>
{
public:
    ~XUsersRoleService() override;
    static XUsersRoleService& GetService();

private:
    XUsersRoleService();
};

} // namespace qav::service::basics
