// Service of the links of users to roles.
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/basics/x_users_role_repository.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::basics {

XUsersRoleService::XUsersRoleService() : XBaseService(qav::repository::basics::XUsersRoleRepository::GetRepository()) {}
XUsersRoleService::~XUsersRoleService() = default;

XUsersRoleService& XUsersRoleService::GetService()
{
    // Created on the first call and kept for the rest of the process.
    static XUsersRoleService service;
    return service;
}

QList<qav::entity::basics::XUsersRoleEntity*> XUsersRoleService::GetAllByEnterpriseAndUsers(
    const QString& enterpriseId, const QString& usersId)
{
    // Goes straight to the repository and never through QueryParam, so callers that need the user
    // or role objects have to load them afterwards.
    return qav::repository::basics::XUsersRoleRepository::GetRepository().GetAllByEnterpriseAndUsers(enterpriseId,
                                                                                                    usersId);
}

QList<qav::entity::basics::XUsersRoleEntity*> XUsersRoleService::GetAllByEnterpriseAndUsers(
    const QString& enterpriseId, const QString& usersId, qav::core::XInfo& info)
{
    return qav::repository::basics::XUsersRoleRepository::GetRepository().GetAllByEnterpriseAndUsers(
        enterpriseId, usersId, info);
}


void XUsersRoleService::QueryParam(const QList<qav::entity::basics::XUsersRoleEntity*>& entities,
                                   const QMap<QString, QVariant>& params)
{
    // Stays alive until the end of the method, so the role setter and the user setter both run
    // within its lifetime.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::basics;
    using qav::core::XRelationLoader;
    if (entities.isEmpty())
        return;
    // value() gives an invalid QVariant when the key is absent, and both flags below then turn
    // false: "uru" or "urr" without an enterprise loads nothing.
    const QVariant enterpriseId = params.value(QStringLiteral("enterpriseId"));
    const bool withUsers = params.contains(QStringLiteral("uru")) && enterpriseId.isValid();
    const bool withRoles = params.contains(QStringLiteral("urr")) && enterpriseId.isValid();
    QList<XUsersEntity*> users;
    if (withUsers) {
        const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "users_id");
        // The enterprise goes into the query beside the ids, so a link to a user outside it finds
        // no match below and isn't touched.
        qav::core::XQueryObject query = XRelationLoader::WhereIn(QStringLiteral("id"), ids, enterpriseId);
        // The listed columns are left out of the read, the reverse of GetAllByProperty, whose list
        // names the columns to read. Adding a column here therefore hides it. With no ids the
        // query is skipped.
        if (!ids.isEmpty())
            users = XUsersService::GetService().GetAllByPropertyE(
                query, {QStringLiteral("login_password"), QStringLiteral("server_key")});
    }
    // A failed read leaves the links' roles as they were.
    if (withRoles)
        XRelationLoader::LoadToOne(entities, XRoleService::GetService(), "role_id", params,
                                   [](XUsersRoleEntity* link, XRoleEntity* role) { link->SetRoleEntity(role); },
                                   XRelationLoader::WhereIn(QStringLiteral("enterprise_id"), {enterpriseId}));
    // Runs without "uru" too, but users is empty then and no link changes. Each link gets a clone
    // of its own, because several links may name the same user: three links of one user share one
    // row read and end with three objects.
    for (XUsersRoleEntity* link : entities) {
        if (XUsersEntity* user = XRelationLoader::FindById(users, link->GetUsersId()))
            link->SetUsersEntity(user->Clone());
    }
    // The links hold clones, so the rows read above still belong to this method and are freed once
    // the last link is served.
    qDeleteAll(users);
}

} // namespace qav::service::basics

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::basics::XUsersRoleEntity>;
