// Service of the users.
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/repository/basics/x_users_repository.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/repository/basics/x_privileges_param_repository.h"
#include "api_cpp/repository/basics/x_role_privileges_repository.h"
#include "api_cpp/repository/basics/x_role_repository.h"
#include "api_cpp/repository/basics/x_users_privileges_repository.h"
#include "api_cpp/repository/basics/x_users_role_repository.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/service/x_statement_error_scope.h"
#include "api_h/tool/x_bean_tool.h"
#include <memory>
#include <vector>

namespace qav::service::basics {

XUsersService::XUsersService() : XBaseService(qav::repository::basics::XUsersRepository::GetRepository()) {}
XUsersService::~XUsersService() = default;

XUsersService& XUsersService::GetService()
{
    static XUsersService service;
    return service;
}


void XUsersService::QueryParam(const QList<qav::entity::basics::XUsersEntity*>& entities,
                               const QMap<QString, QVariant>& params)
{
    using namespace qav::entity::basics;
    using qav::core::XRelationLoader;
    if (entities.isEmpty())
        return;
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "id");
    if (params.contains(QStringLiteral("ur"))) {
        XUsersRoleService& service = XUsersRoleService::GetService();
        QList<XUsersRoleEntity*> links;
        // A failed read keeps the users' previous lists: no rows is not the same as no roles.
        if (XRelationLoader::Load(service, QStringLiteral("users_id"), ids, links)) {
            // The links may load their roles, but never these users again.
            QMap<QString, QVariant> down = params;
            down.remove(QStringLiteral("uru"));
            service.QueryParam(links, down);
            XRelationLoader::Distribute(entities, links, "users_id", [](XUsersEntity* user, const QList<XUsersRoleEntity*>& own) {
                user->SetUsersRoleList(own);
            });
        }
        qDeleteAll(links);
    }
    const QVariant enterpriseId = params.value(QStringLiteral("enterpriseId"));
    if (params.contains(QStringLiteral("up")) && enterpriseId.isValid()) {
        XUsersPrivilegesService& service = XUsersPrivilegesService::GetService();
        qav::core::XQueryObject query = XRelationLoader::WhereIn(QStringLiteral("users_id"), ids, enterpriseId);
        QList<XUsersPrivilegesEntity*> grants;
        if (ids.isEmpty() || XRelationLoader::Load(service, query, grants)) {
            service.QueryParam(grants, params);
            XRelationLoader::Distribute(entities, grants, "users_id", [](XUsersEntity* user, const QList<XUsersPrivilegesEntity*>& own) {
                user->SetUPList(own);
            });
        }
        qDeleteAll(grants);
    }
    for (XUsersEntity* user : entities)
        user->SetEntityState(2);
}


bool XUsersService::QueryParam(const QList<qav::entity::basics::XUsersEntity*>& entities,
                               const QMap<QString, QVariant>& params, qav::core::XInfo& info)
{
    using namespace qav::repository::basics;
    std::vector<std::unique_ptr<qav::core::XStatementErrorScope>> scopes;
    for (qav::core::XObjectRepository* repository : std::initializer_list<qav::core::XObjectRepository*>{
             &XUsersRepository::GetRepository(), &XUsersRoleRepository::GetRepository(),
             &XRoleRepository::GetRepository(), &XRolePrivilegesRepository::GetRepository(),
             &XUsersPrivilegesRepository::GetRepository(), &XPrivilegesParamRepository::GetRepository()})
        scopes.push_back(std::make_unique<qav::core::XStatementErrorScope>(*repository, info));
    QueryParam(entities, params);
    bool failed = false;
    for (const auto& scope : scopes)
        failed = failed || scope->GetIsFailed();
    info.SetIsFunResult(!failed);
    return !failed;
}

QList<qav::entity::basics::XUsersEntity*> XUsersService::GetAllUsersByPrivilegesType(
    const QString& enterpriseId, const QList<qav::core::XPT_TYPE>& types)
{
    qav::core::XInfo info;
    return GetAllUsersByPrivilegesType(enterpriseId, types, info);
}

QList<qav::entity::basics::XUsersEntity*> XUsersService::GetAllUsersByPrivilegesType(
    const QString& enterpriseId, const QList<qav::core::XPT_TYPE>& types, qav::core::XInfo& info)
{
    using qav::entity::basics::XUsersEntity;
    info.SetIsFunResult(true);
    const QList<QVariant> ids =
        qav::repository::basics::XUsersRepository::GetRepository().GetAllUsersByPrivilegesType(enterpriseId, types, info);
    if (!info.GetIsFunResult() || ids.isEmpty())
        return {};
    QList<XUsersEntity*> users;
    {
        qav::core::XStatementErrorScope scope(qav::repository::basics::XUsersRepository::GetRepository(), info);
        users = GetAllByPropertyE(ids, {QStringLiteral("login_name"), QStringLiteral("login_password"),
                                        QStringLiteral("server_key")});
        if (scope.GetIsFailed()) {
            qDeleteAll(users);
            return {};
        }
    }
    QMap<QString, QVariant> params = qav::core::XBeanTool::InitLoadMap(
        {QStringLiteral("up"), QStringLiteral("uppp"), QStringLiteral("ur"), QStringLiteral("urr"),
         QStringLiteral("urrrp"), QStringLiteral("urrrppp")});
    params.insert(QStringLiteral("enterpriseId"), enterpriseId);
    if (!QueryParam(users, params, info)) {
        qDeleteAll(users);
        return {};
    }
    return users;
}

void XUsersService::GetPrivilegesDetailsByEnterpriseAndUsers(const QString& enterpriseId, const QList<QString>& usersIds,
                                                             QMap<QString, QList<int>>& direct,
                                                             QMap<QString, QMap<QString, QList<int>>>& byRole)
{
    qav::repository::basics::XUsersRepository::GetRepository().GetPrivilegesDetailsByEnterpriseAndUsers(
        enterpriseId, usersIds, direct, byRole);
}

} // namespace qav::service::basics
