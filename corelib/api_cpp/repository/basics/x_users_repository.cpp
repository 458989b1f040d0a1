// Repository of the users.
#include "api_cpp/repository/basics/x_users_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_hand_query.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>
#include <QSqlRecord>

X_REGISTER_ENTITY(qav::entity::basics::XUsersEntity)

namespace qav::repository::basics {

XUsersRepository::XUsersRepository() = default;
XUsersRepository::~XUsersRepository() = default;

XUsersRepository& XUsersRepository::GetRepository()
{
    static XUsersRepository repository;
    return repository;
}

bool XUsersRepository::ReadRows(const QString& operation, const QString& sql, QList<QList<QVariant>>& rows,
                                qav::core::XInfo& info)
{
    qav::core::XHandQuery query(operation, sql);
    if (!query.Read(*this, info))
        return false;
    rows = query.GetRows();
    return true;
}

QList<QVariant> XUsersRepository::GetAllUsersByPrivilegesType(const QString& enterpriseId,
                                                              const QList<qav::core::XPT_TYPE>& types)
{
    qav::core::XInfo info;
    return GetAllUsersByPrivilegesType(enterpriseId, types, info);
}

QList<QVariant> XUsersRepository::GetAllUsersByPrivilegesType(const QString& enterpriseId,
                                                              const QList<qav::core::XPT_TYPE>& types,
                                                              qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    if (types.isEmpty())
        return {};
    // Each type once, in the order given: both halves carry the same IN list.
    QStringList typeList;
    for (qav::core::XPT_TYPE type : types) {
        if (!typeList.contains(QString::number(type)))
            typeList.append(QString::number(type));
    }
    const QString enterprise = qav::core::XHandQuery::Quote(enterpriseId);
    const QString in = typeList.join(QLatin1Char(','));
    const QString sql =
        QStringLiteral("SELECT up.users_id FROM tb_users_privileges up INNER JOIN tb_users u ON u.id = up.users_id"
                       " WHERE u.enterprise_id = %1 AND up.privileges_type IN(%2)"
                       " UNION ALL SELECT ur.users_id FROM tb_users_role ur INNER JOIN tb_users u ON u.id = ur.users_id"
                       " INNER JOIN tb_role r ON r.id = ur.role_id INNER JOIN tb_role_privileges rp ON rp.role_id = r.id"
                       " WHERE u.enterprise_id = %1 AND r.enterprise_id = %1 AND rp.privileges_type IN(%2)")
            .arg(enterprise, in);
    QList<QList<QVariant>> rows;
    if (!ReadRows(QStringLiteral("GetAllUsersByPrivilegesType"), sql, rows, info))
        return {};
    QList<QVariant> ids;
    for (const QList<QVariant>& row : qAsConst(rows)) {
        if (!row.isEmpty())
            ids.append(row.first().toString());
    }
    return ids;
}

void XUsersRepository::GetPrivilegesDetailsByEnterpriseAndUsers(const QString& enterpriseId,
                                                                const QList<QString>& usersIds,
                                                                QMap<QString, QList<int>>& direct,
                                                                QMap<QString, QMap<QString, QList<int>>>& byRole)
{
    qav::core::XInfo info;
    GetPrivilegesDetailsByEnterpriseAndUsers(enterpriseId, usersIds, direct, byRole, info);
}

bool XUsersRepository::GetPrivilegesDetailsByEnterpriseAndUsers(const QString& enterpriseId,
                                                                const QList<QString>& usersIds,
                                                                QMap<QString, QList<int>>& direct,
                                                                QMap<QString, QMap<QString, QList<int>>>& byRole,
                                                                qav::core::XInfo& info)
{
    info.SetIsFunResult(true);
    const QString enterprise = qav::core::XHandQuery::Quote(enterpriseId);
    QString sql = QStringLiteral(
                      "SELECT u.id AS usersId, r.id AS roleId, rp.privileges_type AS rolePrivilegesType,"
                      " up.privileges_type AS usersPrivilegesType FROM tb_users u"
                      " LEFT JOIN tb_users_role ur ON ur.users_id = u.id"
                      " LEFT JOIN tb_role r ON r.id = ur.role_id AND (r.enterprise_id IS NULL OR r.enterprise_id = %1)"
                      " LEFT JOIN tb_role_privileges rp ON rp.role_id = r.id"
                      " LEFT JOIN tb_users_privileges up ON up.users_id = u.id"
                      " AND (up.enterprise_id IS NULL OR up.enterprise_id = %1)"
                      " WHERE u.enterprise_id = %1")
                      .arg(enterprise);
    if (!usersIds.isEmpty()) {
        QStringList quoted;
        for (const QString& id : usersIds)
            quoted.append(qav::core::XHandQuery::Quote(id));
        sql += QStringLiteral(" AND u.id IN (") + quoted.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    QList<QList<QVariant>> rows;
    if (!ReadRows(QStringLiteral("GetPrivilegesDetailsByEnterpriseAndUsers"), sql, rows, info))
        return false;
    for (const QList<QVariant>& row : qAsConst(rows)) {
        if (row.size() < 4)
            continue;
        const QString user = row.at(0).toString();
        const QString role = row.at(1).toString();
        if (!row.at(3).isNull()) {
            QList<int>& types = direct[user];
            if (!types.contains(row.at(3).toInt()))
                types.append(row.at(3).toInt());
        }
        if (!role.isEmpty() && !row.at(2).isNull()) {
            QList<int>& types = byRole[user][role];
            if (!types.contains(row.at(2).toInt()))
                types.append(row.at(2).toInt());
        }
    }
    return true;
}

} // namespace qav::repository::basics

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::basics::XUsersEntity>;
