// Service of the users.
#include "api_cpp/service/basics/x_users_service.h"
#include "api_h/service/x_base_service.h"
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
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_cpp/repository/jxc/x_jxc_classify_repository.h"
#include "api_cpp/repository/jxc/x_petty_cash_repository.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/jxc/x_petty_cash_service.h"
#include "api_cpp/service/x_statement_error_scope.h"
#include "api_h/tool/x_bean_tool.h"
#include <memory>
#include <vector>

namespace qav::service::basics {

XUsersService::XUsersService() : XBaseService(qav::repository::basics::XUsersRepository::GetRepository()) {}
XUsersService::~XUsersService() = default;

XUsersService& XUsersService::GetService()
{
    // A function-local static: constructed once, on the first call, even when several threads ask
    // at the same time.
    static XUsersService service;
    return service;
}


void XUsersService::QueryParam(const QList<qav::entity::basics::XUsersEntity*>& entities,
                               const QMap<QString, QVariant>& params)
{
    // Its lifetime covers the whole method, the three Load helpers at the end included.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::basics;
    using qav::core::XRelationLoader;
    if (entities.isEmpty())
        return;
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "id");
    // A failed read keeps the users' previous lists: no rows is not the same as no roles.
    if (params.contains(QStringLiteral("ur"))) {
        // The links may load their roles, but never these users again.
        QMap<QString, QVariant> down = params;
        // With "uru" still in the map, XUsersRoleService would read the users again and hang a
        // copy of each on its links. The removal is done on a copy, so the caller's params stay
        // unchanged.
        down.remove(QStringLiteral("uru"));
        // Unlike the other relations, the links need no enterprise here, but their roles do, as
        // XUsersRoleService checks for it: {"ur", "urr"} without "enterpriseId" gives links with
        // no role loaded.
        XRelationLoader::LoadToMany(entities, XUsersRoleService::GetService(), QStringLiteral("users_id"), down,
                                    [](XUsersEntity* user, const QList<XUsersRoleEntity*>& own) {
                                        user->SetUsersRoleList(own);
                                    });
    }
    const QVariant enterpriseId = params.value(QStringLiteral("enterpriseId"));
    if (params.contains(QStringLiteral("up")) && enterpriseId.isValid()) {
        // params is passed on so that XUsersPrivilegesService sees "uppp". That key has no effect
        // without "up", since the grants it would complete are then never read.
        XRelationLoader::LoadToMany(entities, XUsersPrivilegesService::GetService(), QStringLiteral("users_id"), params,
                                    [](XUsersEntity* user, const QList<XUsersPrivilegesEntity*>& own) {
                                        user->SetUPList(own);
                                    },
                                    XRelationLoader::WhereIn(QStringLiteral("enterprise_id"), {enterpriseId}));
    }
    // Each helper tests its own keys and returns when they are missing. None uses what another has
    // loaded, so their order is free.
    LoadDepartments(entities, params);
    LoadPettyCash(entities, params);
    LoadApplyCosts(entities, ids, params);
}

void XUsersService::LoadDepartments(const QList<qav::entity::basics::XUsersEntity*>& entities,
                                    const QMap<QString, QVariant>& params)
{
    using qav::core::XRelationLoader;
    using qav::entity::jxc::XJxcClassifyEntity;
    const QVariant enterpriseId = params.value(QStringLiteral("enterpriseId"));
    if (!params.contains(QStringLiteral("department")) || !enterpriseId.isValid())
        return;
    // The empty map keeps the caller's load keys away from the departments, so only the
    // departments themselves are attached. The enterprise condition leaves out a department of
    // another enterprise even if department_id names it.
    XRelationLoader::LoadToOne(entities, qav::service::jxc::XJxcClassifyService::GetService(), "department_id",
                               QMap<QString, QVariant>(),
                               [](qav::entity::basics::XUsersEntity* user, XJxcClassifyEntity* department) {
                                   user->SetDepartmentEntity(department);
                               },
                               XRelationLoader::WhereIn(QStringLiteral("enterprise_id"), {enterpriseId}));
}

void XUsersService::LoadPettyCash(const QList<qav::entity::basics::XUsersEntity*>& entities,
                                  const QMap<QString, QVariant>& params)
{
    using qav::core::XRelationLoader;
    using qav::entity::jxc::XPettyCashEntity;
    const QVariant enterpriseId = params.value(QStringLiteral("enterpriseId"));
    const bool given = params.contains(QStringLiteral("pcList"));
    // "pettyCash" is required either way, and a given "pcList" takes the place of the enterprise.
    // {"pettyCash", "pcList"} goes on without one, while {"pettyCash"} alone stops here. With
    // "pcList" alone the method also stops, and the entries stay with the caller; the same holds
    // when QueryParam was called with no users.
    if (!params.contains(QStringLiteral("pettyCash")) || (!given && !enterpriseId.isValid()))
        return;
    // Shared by both branches, so entries read from the database and entries handed in reach the
    // users through the same setter.
    auto hand = [](qav::entity::basics::XUsersEntity* user, const QList<XPettyCashEntity*>& own) {
        user->SetPettyCashList(own);
    };
    if (!given) {
        XRelationLoader::LoadToMany(entities, qav::service::jxc::XPettyCashService::GetService(),
                                    QStringLiteral("users_id"), QMap<QString, QVariant>(), hand,
                                    XRelationLoader::WhereIn(QStringLiteral("enterprise_id"), {enterpriseId}));
        return;
    }
    // The caller hands these over; they belong to the users afterwards.
    QList<XPettyCashEntity*> entries = params.value(QStringLiteral("pcList")).value<QList<XPettyCashEntity*>>();
    // entries is the method's own copy of the pointer list. Distribute hands the matching ones to
    // the users by users_id, and whatever is still in the list afterwards is deleted. The caller's
    // list keeps its old pointers, some of which may be gone by then, so it must not use or delete
    // them after this call.
    XRelationLoader::Distribute(entities, entries, "users_id", hand);
    qDeleteAll(entries);
}

void XUsersService::LoadApplyCosts(const QList<qav::entity::basics::XUsersEntity*>& entities, const QList<QVariant>& ids,
                                   const QMap<QString, QVariant>& params)
{
    using qav::core::XRelationLoader;
    using qav::entity::jxc::XApplyCostEntity;
    const QVariant enterpriseId = params.value(QStringLiteral("enterpriseId"));
    if (!params.contains(QStringLiteral("applyCost")) || !enterpriseId.isValid() || ids.isEmpty())
        return;
    // With "wo_users" the applications whose write-off the users handle and that passed it (bit 128).
    const bool writeOff = params.contains(QStringLiteral("wo_users"));
    // The same column decides whose list an application lands in: the user who handles the
    // write-off with "wo_users", otherwise the user who applied.
    const char* link = writeOff ? "wo_users_id" : "apply_users_id";
    qav::core::XQueryObject query = XRelationLoader::WhereIn(QStringLiteral("enterprise_id"), {enterpriseId});
    // A bit test rather than an equality, because the status can carry other bits too: 130 (128 +
    // 2) passes, 127 does not. Without "wo_users" applications of any status are loaded.
    if (writeOff)
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("process_status"), qav::core::XQPO_BIT_SET, 128, true));
    XRelationLoader::LoadToMany(entities, qav::service::jxc::XApplyCostService::GetService(), QString::fromLatin1(link),
                                QMap<QString, QVariant>(),
                                [](qav::entity::basics::XUsersEntity* user, const QList<XApplyCostEntity*>& own) {
                                    user->SetApplyCostList(own);
                                },
                                query);
}


// The void form has no way to report a failed read, so this one puts an error scope on each
// repository that form can reach, runs it and then asks the scopes. A relation added to the void
// form needs its repository in this list, or its failure would still return true. A false result
// undoes nothing: relations whose reads succeeded stay on the users.
bool XUsersService::QueryParam(const QList<qav::entity::basics::XUsersEntity*>& entities,
                               const QMap<QString, QVariant>& params, qav::core::XInfo& info)
{
    using namespace qav::repository::basics;
    // Held by pointer so that the scopes stay in place when the vector grows. They must outlive
    // the QueryParam call and the check after it.
    std::vector<std::unique_ptr<qav::core::XStatementErrorScope>> scopes;
    for (qav::core::XObjectRepository* repository : std::initializer_list<qav::core::XObjectRepository*>{
             &XUsersRepository::GetRepository(), &XUsersRoleRepository::GetRepository(),
             &XRoleRepository::GetRepository(), &XRolePrivilegesRepository::GetRepository(),
             &XUsersPrivilegesRepository::GetRepository(), &XPrivilegesParamRepository::GetRepository(),
             &qav::repository::jxc::XJxcClassifyRepository::GetRepository(),
             &qav::repository::jxc::XPettyCashRepository::GetRepository(),
             &qav::repository::jxc::XApplyCostRepository::GetRepository()})
        scopes.push_back(std::make_unique<qav::core::XStatementErrorScope>(*repository, info));
    QueryParam(entities, params);
    bool failed = false;
    for (const auto& scope : scopes)
        failed = failed || scope->GetIsFailed();
    // Written on success as well, so a false left in info by an earlier call doesn't survive a
    // good load.
    info.SetIsFunResult(!failed);
    return !failed;
}

QList<qav::entity::basics::XUsersEntity*> XUsersService::GetAllUsersByPrivilegesType(
    const QString& enterpriseId, const QList<qav::core::XPT_TYPE>& types)
{
    // Discarded on return, so an empty list from this form may mean a failed read as well as no
    // matching users.
    qav::core::XInfo info;
    return GetAllUsersByPrivilegesType(enterpriseId, types, info);
}

QList<qav::entity::basics::XUsersEntity*> XUsersService::GetAllUsersByPrivilegesType(
    const QString& enterpriseId, const QList<qav::core::XPT_TYPE>& types, qav::core::XInfo& info)
{
    using qav::entity::basics::XUsersEntity;
    // Set before the read because the check below relies on it: a false left over from an earlier
    // call would look like a failure of this one.
    info.SetIsFunResult(true);
    const QList<QVariant> ids =
        qav::repository::basics::XUsersRepository::GetRepository().GetAllUsersByPrivilegesType(enterpriseId, types, info);
    // Both cases return an empty list, and info tells them apart: false for a failed read, true
    // when nobody holds the privileges.
    if (!info.GetIsFunResult() || ids.isEmpty())
        return {};
    QList<XUsersEntity*> users;
    {
        // The inner block ends this scope before the QueryParam call below opens another one on
        // the same users repository.
        qav::core::XStatementErrorScope scope(qav::repository::basics::XUsersRepository::GetRepository(), info);
        users = GetAllByPropertyE(ids, {QStringLiteral("login_name"), QStringLiteral("login_password"),
                                        QStringLiteral("server_key")});
        if (scope.GetIsFailed()) {
            // A failed read may still have produced some users. The caller receives none of them,
            // so they have to be freed here.
            qDeleteAll(users);
            return {};
        }
    }
    // Each key works only if the one above it is present: "up" then "uppp" for direct grants, and
    // "ur", "urr", "urrrp", "urrrppp" for those that come through roles. Dropping "urr", for
    // example, would lose the role grants and their parameters although their keys are still set.
    QMap<QString, QVariant> params = qav::core::XBeanTool::InitLoadMap(
        {QStringLiteral("up"), QStringLiteral("uppp"), QStringLiteral("ur"), QStringLiteral("urr"),
         QStringLiteral("urrrp"), QStringLiteral("urrrppp")});
    // Without the enterprise only the bare role links would load; direct grants and roles both
    // depend on it.
    params.insert(QStringLiteral("enterpriseId"), enterpriseId);
    // Users with half-loaded grants would look as if they lacked privileges, so one failed
    // relation discards the whole list. An empty list passes, as nothing is read for it.
    if (!QueryParam(users, params, info)) {
        qDeleteAll(users);
        return {};
    }
    // The caller owns the users from here on; each failing path above has already freed them.
    return users;
}

void XUsersService::GetPrivilegesDetailsByEnterpriseAndUsers(const QString& enterpriseId, const QList<QString>& usersIds,
                                                             QMap<QString, QList<int>>& direct,
                                                             QMap<QString, QMap<QString, QList<int>>>& byRole)
{
    // The repository fills both maps through the references. This method neither clears them first
    // nor reports an outcome.
    qav::repository::basics::XUsersRepository::GetRepository().GetPrivilegesDetailsByEnterpriseAndUsers(
        enterpriseId, usersIds, direct, byRole);
}

} // namespace qav::service::basics

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::basics::XUsersEntity>;
