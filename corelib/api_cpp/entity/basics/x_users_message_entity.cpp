// A message delivered to a user: from the system or from another user.
#include "api_cpp/entity/basics/x_users_message_entity.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::basics {

using qav::core::NULL_STRING;

// Holds one message as plain columns, with sender and recipient kept as ids only, so no user
// entity is owned or loaded here. The default constructor goes through the full one, giving
// null-marker ids and type 0. Each setter passes its member and column name to SetColumnValue, and
// the title is worked out from the stored type on request.
XUsersMessageEntity::XUsersMessageEntity() : XUsersMessageEntity(QString(), QString(), NULL_STRING, NULL_STRING, 0) {}

// The read flag is no parameter: it starts false from its member initialiser until SetIsRead is
// called.
XUsersMessageEntity::XUsersMessageEntity(const QString& name, const QString& content, const QString& sendUsersId,
                                         const QString& acceptUsersId, int messageType)
    : XBaseEntity(name)
{
    SetContent(content);
    SetSendUsersId(sendUsersId);
    SetAcceptUsersId(acceptUsersId);
    SetMessageType(messageType);
}

XUsersMessageEntity::~XUsersMessageEntity() = default;

// The defaulted copy constructor is enough because the members declared here are plain values; the
// caller owns the result.
XUsersMessageEntity* XUsersMessageEntity::Clone() { return new XUsersMessageEntity(*this); }

XUsersMessageEntity& XUsersMessageEntity::SetContent(const QString& value)
{
    SetColumnValue(content_, "content", value);
    return *this;
}

XUsersMessageEntity& XUsersMessageEntity::SetSendUsersId(const QString& value)
{
    SetColumnValue(sendUsersId_, "send_users_id", value);
    return *this;
}

XUsersMessageEntity& XUsersMessageEntity::SetAcceptUsersId(const QString& value)
{
    SetColumnValue(acceptUsersId_, "accept_users_id", value);
    return *this;
}

XUsersMessageEntity& XUsersMessageEntity::SetMessageType(int value)
{
    SetColumnValue(messageType_, "message_type", value);
    return *this;
}

XUsersMessageEntity& XUsersMessageEntity::SetIsRead(bool value)
{
    SetColumnValue(isRead_, "is_read", value);
    return *this;
}

QString XUsersMessageEntity::GetMessageTypeTitle() const
{
    // SetMessageType takes any int without a range check, so a stored value can match neither case
    // and reach the default branch.
    switch (messageType_) {
    case int(qav::core::XUsersMessageType::System):
        return qav::core::XLanguage::Tr(QList<qav::core::XLanguageContentType>{1349, 65});
    case int(qav::core::XUsersMessageType::Private):
        return qav::core::XLanguage::Tr(1350);
    default:
        X_LOG_INFO << "XUsersMessageEntity::GetMessageTypeTitle不支持的消息类型";
        return QString();
    }
}

} // namespace qav::entity::basics
