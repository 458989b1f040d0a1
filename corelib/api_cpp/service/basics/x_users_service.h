// Service of the users.
#pragma once
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/other/x_privileges_type.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_h/service/x_base_service_decl.h"
#include <initializer_list>

// Compiled once, in x_users_service.cpp.
extern template class qav::core::XBaseService<qav::entity::basics::XUsersEntity>;

namespace qav::service::basics {

// Process-wide service of XUsersEntity; records save themselves through it without the change signal.
class QAV_CORE_API XUsersService : public qav::core::XBaseService<qav::entity::basics::XUsersEntity>
{
public:
    ~XUsersService() override;
    static XUsersService& GetService();

    // Load keys: "ur" the role links (handed down without "uru"), "up" with "enterpriseId" the
    // direct grants; the keys go on down the chain. With "enterpriseId": "department" a copy of the
    // department, "pettyCash" the petty-cash records (or those "pcList" carries, which the users
    // take over), "applyCost" the cost applications (with "wo_users" those whose write-off the
    // users approved). A relation whose read failed leaves the users' previous rows; the error is
    // relayed. The users end in the loaded state.
    void QueryParam(const QList<qav::entity::basics::XUsersEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

    // The people a list of documents names: the users whose ids stand in the given columns of the
    // records, read in one statement (id, name, phone and enterprise id; no login data). For each
    // record and column naming a loaded user, attach(record, column index, copy) hands a copy over.
    template <typename T, typename Attach>
    void AttachNamedUsers(const QList<T*>& records, std::initializer_list<const char*> columns, Attach attach)
    {
        QList<QVariant> ids;
        for (const char* column : columns) {
            for (const QVariant& id : qav::core::XRelationLoader::GetPropertyValueList(records, column)) {
                if (!ids.contains(id))
                    ids.append(id);
            }
        }
        if (ids.isEmpty())
            return;
        qav::core::XResult<qav::entity::basics::XUsersEntity> users;
        GetAllByProperty(ids, {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("phone"), QStringLiteral("enterprise_id")},
                         users);
        for (T* record : records) {
            int index = 0;
            for (const char* column : columns) {
                const QString id = record->property(column).toString();
                if (qav::entity::basics::XUsersEntity* user = qav::core::XRelationLoader::FindById(users.list, id))
                    attach(record, index, user->Clone());
                ++index;
            }
        }
    }
    // The same, telling a failed read from a user without rows: false, with the database's text in
    // `info`, when any statement of the chain failed. The signed-in user's rights are loaded this
    // way, since a lost row (a veto among them) would change what the user may do.
    bool QueryParam(const QList<qav::entity::basics::XUsersEntity*>& entities, const QMap<QString, QVariant>& params,
                    qav::core::XInfo& info);

    // The users of the enterprise holding one of `types` directly or through a role, each once, read
    // without login name, password and server key, with their grants, roles and approval
    // parameters attached; the caller owns them. No statement for an empty type list.
    QList<qav::entity::basics::XUsersEntity*> GetAllUsersByPrivilegesType(const QString& enterpriseId,
                                                                         const QList<qav::core::XPT_TYPE>& types);
    // The same, telling a failed read from "nobody holds it": false in `info` (with the database's
    // text) and an empty list when any statement failed, so that approval routing can refuse.
    QList<qav::entity::basics::XUsersEntity*> GetAllUsersByPrivilegesType(const QString& enterpriseId,
                                                                         const QList<qav::core::XPT_TYPE>& types,
                                                                         qav::core::XInfo& info);
    // Per user, the types held directly and through each role (see the repository); the maps are
    // added to.
    void GetPrivilegesDetailsByEnterpriseAndUsers(const QString& enterpriseId, const QList<QString>& usersIds,
                                                  QMap<QString, QList<int>>& direct,
                                                  QMap<QString, QMap<QString, QList<int>>>& byRole);

private:
    XUsersService();
    void LoadDepartments(const QList<qav::entity::basics::XUsersEntity*>& entities, const QMap<QString, QVariant>& params);
    void LoadPettyCash(const QList<qav::entity::basics::XUsersEntity*>& entities,
                       const QMap<QString, QVariant>& params);
    void LoadApplyCosts(const QList<qav::entity::basics::XUsersEntity*>& entities, const QList<QVariant>& ids,
                        const QMap<QString, QVariant>& params);
};

} // namespace qav::service::basics
