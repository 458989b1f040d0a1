// A message delivered to a user: from the system or from another user.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_users_message_type.h"

namespace qav::entity::basics {

// One message; the base "name" is its title and "createtime" the sending time.
class QAV_CORE_API XUsersMessageEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "send_users_id,accept_users_id")
    Q_PROPERTY(QString content READ GetContent WRITE SetContent)
    Q_PROPERTY(QString send_users_id READ GetSendUsersId WRITE SetSendUsersId)
    Q_PROPERTY(QString accept_users_id READ GetAcceptUsersId WRITE SetAcceptUsersId)
    Q_PROPERTY(int message_type READ GetMessageType WRITE SetMessageType)
    Q_PROPERTY(bool is_read READ GetIsRead WRITE SetIsRead)

public:
    // A system message to and from the null marker, unread.
    XUsersMessageEntity();
    XUsersMessageEntity(const QString& name, const QString& content, const QString& sendUsersId,
                        const QString& acceptUsersId, int messageType);
    XUsersMessageEntity(const XUsersMessageEntity& other) = default;
    ~XUsersMessageEntity() override;

    XUsersMessageEntity* Clone() override;

    Q_INVOKABLE const QString& GetContent() const { return content_; }
    Q_INVOKABLE XUsersMessageEntity& SetContent(const QString& value);
    Q_INVOKABLE const QString& GetSendUsersId() const { return sendUsersId_; }
    Q_INVOKABLE XUsersMessageEntity& SetSendUsersId(const QString& value);
    Q_INVOKABLE const QString& GetAcceptUsersId() const { return acceptUsersId_; }
    Q_INVOKABLE XUsersMessageEntity& SetAcceptUsersId(const QString& value);
    Q_INVOKABLE int GetMessageType() const { return messageType_; }
    Q_INVOKABLE XUsersMessageEntity& SetMessageType(int value);
    void SetMessageTypeByEnum(qav::core::XUsersMessageType type) { SetMessageType(int(type)); }
    Q_INVOKABLE bool GetIsRead() const { return isRead_; }
    Q_INVOKABLE XUsersMessageEntity& SetIsRead(bool value);

    // "系统消息" or "私信" in the current language; an unknown type gives "" and a log line.
    QString GetMessageTypeTitle() const;

private:
    QString content_;
    QString sendUsersId_;
    QString acceptUsersId_;
    int messageType_ = 0;
    bool isRead_ = false;
};

} // namespace qav::entity::basics
