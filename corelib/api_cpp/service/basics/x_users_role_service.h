// Service of the links of users to roles.
#pragma once
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_users_role_service.cpp.
extern template class qav::core::XBaseService<qav::entity::basics::XUsersRoleEntity>;

namespace qav::service::basics {

// Process-wide service of XUsersRoleEntity; records save themselves through it without the change signal.
class QAV_CORE_API XUsersRoleService : public qav::core::XBaseService<qav::entity::basics::XUsersRoleEntity>
{
public:
    ~XUsersRoleService() override;
    static XUsersRoleService& GetService();

    // With "enterpriseId": "uru" a copy of each link's user (without secrets), "urr" a copy of
    // its role, completed by the role keys first. The links end in the loaded state.
    void QueryParam(const QList<qav::entity::basics::XUsersRoleEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

    // The user's links whose user and role both belong to the enterprise (no load key applied);
    // the caller owns them. The second form tells a failed read from "no links".
    QList<qav::entity::basics::XUsersRoleEntity*> GetAllByEnterpriseAndUsers(const QString& enterpriseId,
                                                                            const QString& usersId);
    QList<qav::entity::basics::XUsersRoleEntity*> GetAllByEnterpriseAndUsers(const QString& enterpriseId,
                                                                            const QString& usersId,
                                                                            qav::core::XInfo& info);

private:
    XUsersRoleService();
};

} // namespace qav::service::basics
