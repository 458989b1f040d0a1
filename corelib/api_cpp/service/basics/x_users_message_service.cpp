// Service of the user messages.
#include "api_cpp/service/basics/x_users_message_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/basics/x_users_message_repository.h"

namespace qav::service::basics {

using qav::entity::basics::XUsersMessageEntity;

XUsersMessageService::XUsersMessageService()
    : XBaseService(qav::repository::basics::XUsersMessageRepository::GetRepository())
{
}
XUsersMessageService::~XUsersMessageService() = default;

XUsersMessageService& XUsersMessageService::GetService()
{
    // The first call constructs the one instance, and later calls return the same object.
    static XUsersMessageService service;
    return service;
}

QString XUsersMessageService::CreateSystem(const QString& acceptUsersId, const QString& title, const QString& content)
{
    // This outcome is dropped on return, so callers of this form can tell a failure only by the
    // empty id. Use the other form where the reason has to be shown.
    qav::core::XInfo info;
    return CreateSystem(acceptUsersId, title, content, info);
}

QString XUsersMessageService::CreateSystem(const QString& acceptUsersId, const QString& title, const QString& content,
                                           qav::core::XInfo& info)
{
    // The entity lives on the stack and ends with this call, so only its id leaves the method. The
    // null marker stands in the sender's place, before the receiver's id.
    XUsersMessageEntity message(title, content, qav::core::NULL_STRING, acceptUsersId,
                                int(qav::core::XUsersMessageType::System));
    // The id is read only after Save has reported success; a refused insert gives an empty QString
    // even if the entity already carries an id.
    return Save(&message, false, info) ? message.GetId() : QString();
}

} // namespace qav::service::basics

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::basics::XUsersMessageEntity>;
