// Repository of the links of users to roles.
#pragma once
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_users_role_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::basics::XUsersRoleEntity>;

namespace qav::repository::basics {

// Process-wide repository of XUsersRoleEntity; the generic members serve it.
class QAV_CORE_API XUsersRoleRepository : public qav::core::XBaseRepository<qav::entity::basics::XUsersRoleEntity>
{
public:
    ~XUsersRoleRepository() override;
    static XUsersRoleRepository& GetRepository();

    // The user-role rows of the user, all columns, kept only when both the user and the role belong
    // to the enterprise; the caller owns them. Empty, with the error in `info`, when a read failed.
    QList<qav::entity::basics::XUsersRoleEntity*> GetAllByEnterpriseAndUsers(const QString& enterpriseId,
                                                                            const QString& usersId);
    QList<qav::entity::basics::XUsersRoleEntity*> GetAllByEnterpriseAndUsers(const QString& enterpriseId,
                                                                            const QString& usersId,
                                                                            qav::core::XInfo& info);

private:
    XUsersRoleRepository();
};

} // namespace qav::repository::basics
