// Service of the users.
#pragma once
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::basics {

// Process-wide service of XUsersEntity; records save themselves through it without the change signal.
class QAV_CORE_API XUsersService : public qav::core::XBaseService<qav::entity::basics::XUsersEntity>
{
public:
    ~XUsersService() override;
    static XUsersService& GetService();

    // Load keys: "ur" the role links (handed down without "uru"), "up" with "enterpriseId" the
    // direct grants; the keys go on down the chain. The users end in the loaded state.
    void QueryParam(const QList<qav::entity::basics::XUsersEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;
    // The same, telling a failed read from a user without rows: false, with the database's text in
    // `info`, when any statement of the chain failed. The signed-in user's rights are loaded this
    // way, since a lost row (a veto among them) would change what the user may do.
    bool QueryParam(const QList<qav::entity::basics::XUsersEntity*>& entities, const QMap<QString, QVariant>& params,
                    qav::core::XInfo& info);

private:
    XUsersService();
};

} // namespace qav::service::basics
