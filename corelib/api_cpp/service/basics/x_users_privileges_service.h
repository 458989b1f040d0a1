// Service of the privileges granted directly to users.
#pragma once
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_users_privileges_service.cpp.
extern template class qav::core::XBaseService<qav::entity::basics::XUsersPrivilegesEntity>;

namespace qav::service::basics {

// Process-wide service of XUsersPrivilegesEntity; records save themselves through it without the change signal.
class QAV_CORE_API XUsersPrivilegesService : public qav::core::XBaseService<qav::entity::basics::XUsersPrivilegesEntity>
{
public:
    ~XUsersPrivilegesService() override;
    static XUsersPrivilegesService& GetService();

    // Load key "uppp": the approval parameters of each grant.
    void QueryParam(const QList<qav::entity::basics::XUsersPrivilegesEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XUsersPrivilegesService();
};

} // namespace qav::service::basics
