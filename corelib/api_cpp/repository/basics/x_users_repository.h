// Repository of the users.
#pragma once
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/other/x_privileges_type.h"
#include "api_h/repository/x_base_repository_decl.h"
#include <QMap>

// Compiled once, in x_users_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::basics::XUsersEntity>;

namespace qav::repository::basics {

// Process-wide repository of XUsersEntity; the generic members serve it.
class QAV_CORE_API XUsersRepository : public qav::core::XBaseRepository<qav::entity::basics::XUsersEntity>
{
public:
    ~XUsersRepository() override;
    static XUsersRepository& GetRepository();

    // Ids of the users of the enterprise holding one of `types` directly, followed (repeats kept)
    // by those holding one through a role of the enterprise. No statement for an empty type list.
    // A failure is logged, signalled and written into `info`; the list is then empty.
    QList<QVariant> GetAllUsersByPrivilegesType(const QString& enterpriseId, const QList<qav::core::XPT_TYPE>& types);
    QList<QVariant> GetAllUsersByPrivilegesType(const QString& enterpriseId, const QList<qav::core::XPT_TYPE>& types,
                                                qav::core::XInfo& info);
    // Adds, per user of the enterprise (only `usersIds` when not empty), the types of its direct
    // grants to `direct` and the types of each of its roles to `byRole`, each type once.
    void GetPrivilegesDetailsByEnterpriseAndUsers(const QString& enterpriseId, const QList<QString>& usersIds,
                                                  QMap<QString, QList<int>>& direct,
                                                  QMap<QString, QMap<QString, QList<int>>>& byRole);
    // The same; false with the error in `info` (and the maps as they were) when the read failed.
    bool GetPrivilegesDetailsByEnterpriseAndUsers(const QString& enterpriseId, const QList<QString>& usersIds,
                                                  QMap<QString, QList<int>>& direct,
                                                  QMap<QString, QMap<QString, QList<int>>>& byRole,
                                                  qav::core::XInfo& info);

private:
    XUsersRepository();
    // The rows of a read, each as its values in SELECT column order (local or remote).
    bool ReadRows(const QString& operation, const QString& sql, QList<QList<QVariant>>& rows, qav::core::XInfo& info);
};

} // namespace qav::repository::basics
