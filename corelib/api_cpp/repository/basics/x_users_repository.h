// Repository of the users.
#pragma once
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::basics {

// Process-wide repository of XUsersEntity; the generic members serve it.
class QAV_CORE_API XUsersRepository : public qav::core::XBaseRepository<qav::entity::basics::XUsersEntity>
{
public:
    ~XUsersRepository() override;
    static XUsersRepository& GetRepository();

private:
    XUsersRepository();
};

} // namespace qav::repository::basics
