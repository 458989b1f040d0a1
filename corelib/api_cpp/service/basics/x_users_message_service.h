// Service of the user messages.
#pragma once
#include "api_cpp/entity/basics/x_users_message_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_users_message_service.cpp.
extern template class qav::core::XBaseService<qav::entity::basics::XUsersMessageEntity>;

namespace qav::service::basics {

// Process-wide service of XUsersMessageEntity; writes system messages to users.
class QAV_CORE_API XUsersMessageService : public qav::core::XBaseService<qav::entity::basics::XUsersMessageEntity>
{
public:
    ~XUsersMessageService() override;
    static XUsersMessageService& GetService();

    // Stores a system message (sender the null marker, type 0, unread) and returns its id; an empty
    // text when the insert failed, so that no caller refers to a message that does not exist.
    QString CreateSystem(const QString& acceptUsersId, const QString& title, const QString& content);
    // The same, with the database's outcome in `info`: an empty id when the insert failed.
    QString CreateSystem(const QString& acceptUsersId, const QString& title, const QString& content,
                         qav::core::XInfo& info);

private:
    XUsersMessageService();
};

} // namespace qav::service::basics
