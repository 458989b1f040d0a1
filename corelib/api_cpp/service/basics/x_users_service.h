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

private:
    XUsersService();
};

} // namespace qav::service::basics
