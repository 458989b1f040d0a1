// Service of the roles.
#include "api_cpp/service/basics/x_role_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/basics/x_role_repository.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/service/basics/x_role_privileges_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::basics {

XRoleService::XRoleService() : XBaseService(qav::repository::basics::XRoleRepository::GetRepository()) {}
XRoleService::~XRoleService() = default;

XRoleService& XRoleService::GetService()
{
    // Constructed on first use and shared from then on, which is why the constructor is private.
    static XRoleService service;
    return service;
}


void XRoleService::QueryParam(const QList<qav::entity::basics::XRoleEntity*>& entities,
                              const QMap<QString, QVariant>& params)
{
    // Lives until the method returns, so it covers the SetRPList calls made inside the load.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::basics;
    using qav::core::XRelationLoader;
    if (entities.isEmpty() || !params.contains(QStringLiteral("urrrp")))
        return;
    // The whole params map goes down, not an empty one, so that XRolePrivilegesService finds its
    // own key there. With "urrrp" and "urrrppp" the roles get grants and the grants get their
    // parameters; with "urrrp" alone the grants come without them. "urrrppp" alone has no effect
    // here, because the check above has already returned.
    XRelationLoader::LoadToMany(entities, XRolePrivilegesService::GetService(), QStringLiteral("role_id"), params,
                                [](XRoleEntity* role, const QList<XRolePrivilegesEntity*>& own) { role->SetRPList(own); });
}

} // namespace qav::service::basics

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::basics::XRoleEntity>;
