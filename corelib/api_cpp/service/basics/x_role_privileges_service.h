// Service of the privileges granted to roles.
#pragma once
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_role_privileges_service.cpp.
extern template class qav::core::XBaseService<qav::entity::basics::XRolePrivilegesEntity>;

namespace qav::service::basics {

// Process-wide service of XRolePrivilegesEntity; records save themselves through it without the change signal.
class QAV_CORE_API XRolePrivilegesService : public qav::core::XBaseService<qav::entity::basics::XRolePrivilegesEntity>
{
public:
    ~XRolePrivilegesService() override;
    static XRolePrivilegesService& GetService();

    // Load key "urrrppp": the approval parameters of each grant.
    void QueryParam(const QList<qav::entity::basics::XRolePrivilegesEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XRolePrivilegesService();
};

} // namespace qav::service::basics
