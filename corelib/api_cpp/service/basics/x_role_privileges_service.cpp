// Service of the privileges granted to roles.
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/basics/x_role_privileges_repository.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::basics {

XRolePrivilegesService::XRolePrivilegesService() : XBaseService(qav::repository::basics::XRolePrivilegesRepository::GetRepository()) {}
XRolePrivilegesService::~XRolePrivilegesService() = default;

XRolePrivilegesService& XRolePrivilegesService::GetService()
{
    static XRolePrivilegesService service;
    return service;
}


void XRolePrivilegesService::QueryParam(const QList<qav::entity::basics::XRolePrivilegesEntity*>& entities,
                       const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::basics;
    using qav::core::XRelationLoader;
    if (entities.isEmpty() || !params.contains(QStringLiteral("urrrppp")))
        return;
    // The grant's list setter makes each parameter point back to it.
    XRelationLoader::LoadToMany(entities, XPrivilegesParamService::GetService(), QStringLiteral("role_privileges_id"),
                                QMap<QString, QVariant>(),
                                [](XRolePrivilegesEntity* grant, const QList<XPrivilegesParamEntity*>& own) {
                                    grant->SetPrivilegesParamList(own);
                                });
}

} // namespace qav::service::basics

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::basics::XRolePrivilegesEntity>;
