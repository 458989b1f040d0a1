// Service of the privileges granted directly to users.
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/basics/x_users_privileges_repository.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::basics {

XUsersPrivilegesService::XUsersPrivilegesService() : XBaseService(qav::repository::basics::XUsersPrivilegesRepository::GetRepository()) {}
XUsersPrivilegesService::~XUsersPrivilegesService() = default;

XUsersPrivilegesService& XUsersPrivilegesService::GetService()
{
    static XUsersPrivilegesService service;
    return service;
}


void XUsersPrivilegesService::QueryParam(const QList<qav::entity::basics::XUsersPrivilegesEntity*>& entities,
                       const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::basics;
    using qav::core::XRelationLoader;
    if (entities.isEmpty() || !params.contains(QStringLiteral("uppp")))
        return;
    // The grant's list setter makes each parameter point back to it.
    XRelationLoader::LoadToMany(entities, XPrivilegesParamService::GetService(), QStringLiteral("users_privileges_id"),
                                QMap<QString, QVariant>(),
                                [](XUsersPrivilegesEntity* grant, const QList<XPrivilegesParamEntity*>& own) {
                                    grant->SetPrivilegesParamList(own);
                                });
}

} // namespace qav::service::basics

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::basics::XUsersPrivilegesEntity>;
