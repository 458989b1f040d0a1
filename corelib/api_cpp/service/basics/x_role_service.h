// Service of the roles.
#pragma once
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_role_service.cpp.
extern template class qav::core::XBaseService<qav::entity::basics::XRoleEntity>;

namespace qav::service::basics {

// Process-wide service of XRoleEntity; records save themselves through it without the change signal.
class QAV_CORE_API XRoleService : public qav::core::XBaseService<qav::entity::basics::XRoleEntity>
{
public:
    ~XRoleService() override;
    static XRoleService& GetService();

    // Load key "urrrp": the role grants, completed by their own keys.
    void QueryParam(const QList<qav::entity::basics::XRoleEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XRoleService();
};

} // namespace qav::service::basics
