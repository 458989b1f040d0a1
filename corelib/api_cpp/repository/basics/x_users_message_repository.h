// Repository of the user messages.
#pragma once
#include "api_cpp/entity/basics/x_users_message_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_users_message_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::basics::XUsersMessageEntity>;

namespace qav::repository::basics {

// Process-wide repository of XUsersMessageEntity; the generic members serve it.
class QAV_CORE_API XUsersMessageRepository : public qav::core::XBaseRepository<qav::entity::basics::XUsersMessageEntity>
{
public:
    ~XUsersMessageRepository() override;
    static XUsersMessageRepository& GetRepository();

private:
    XUsersMessageRepository();
};

} // namespace qav::repository::basics
