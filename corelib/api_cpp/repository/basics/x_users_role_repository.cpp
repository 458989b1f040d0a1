// Repository of the links of users to roles.
#include "api_cpp/repository/basics/x_users_role_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"

X_REGISTER_ENTITY(qav::entity::basics::XUsersRoleEntity)

namespace qav::repository::basics {

XUsersRoleRepository::XUsersRoleRepository() = default;
XUsersRoleRepository::~XUsersRoleRepository() = default;

XUsersRoleRepository& XUsersRoleRepository::GetRepository()
{
    static XUsersRoleRepository repository;
    return repository;
}

QList<qav::entity::basics::XUsersRoleEntity*> XUsersRoleRepository::GetAllByEnterpriseAndUsers(
    const QString& enterpriseId, const QString& usersId)
{
    qav::core::XInfo info;
    return GetAllByEnterpriseAndUsers(enterpriseId, usersId, info);
}

QList<qav::entity::basics::XUsersRoleEntity*> XUsersRoleRepository::GetAllByEnterpriseAndUsers(
    const QString& enterpriseId, const QString& usersId, qav::core::XInfo& info)
{
    using qav::core::XHandQuery;
    // The ids of the links whose user and role are both the enterprise's; the rows themselves then
    // come through the generic finder, so every column is filled the one way.
    const QString enterprise = XHandQuery::Quote(enterpriseId);
    XHandQuery ids(QStringLiteral("GetAllByEnterpriseAndUsers"),
                   QStringLiteral("SELECT ur.id FROM tb_users_role ur"
                                  " JOIN tb_users u ON u.id = ur.users_id AND u.enterprise_id = %1"
                                  " JOIN tb_role r ON r.id = ur.role_id AND r.enterprise_id = %1"
                                  " WHERE ur.users_id = %2 ORDER BY ur.id")
                       .arg(enterprise, XHandQuery::Quote(usersId)));
    info.SetIsFunResult(true);
    if (!ids.Read()) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("读取用户角色失败"));
        return {};
    }
    const QList<QVariant> found = ids.GetColumn(0);
    if (found.isEmpty())
        return {};
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, found, true));
    return Find(query, info);
}

} // namespace qav::repository::basics

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::basics::XUsersRoleEntity>;
