// A custom command string of a user: text typed at the command line to run a command type.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_command_type.h"

namespace qav::entity::ui {

// One user's own string for one command type.
class QAV_CORE_API XStrCommandUsersEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "users_id")
    Q_PROPERTY(QString users_id READ GetUsersId WRITE SetUsersId)
    Q_PROPERTY(int command_type READ GetCommandType WRITE SetCommandType)
    Q_PROPERTY(QString custom_command READ GetCustomCommand WRITE SetCustomCommand)

public:
    XStrCommandUsersEntity();
    XStrCommandUsersEntity(const QString& usersId, qav::core::XCommandType commandType, const QString& customCommand);
    XStrCommandUsersEntity(const XStrCommandUsersEntity& other) = default;
    ~XStrCommandUsersEntity() override;

    XStrCommandUsersEntity* Clone() override;

    Q_INVOKABLE const QString& GetUsersId() const { return usersId_; }
    Q_INVOKABLE void SetUsersId(const QString& value);
    Q_INVOKABLE int GetCommandType() const { return commandType_; }
    Q_INVOKABLE void SetCommandType(int value);
    qav::core::XCommandType GetCommandTypeToEnum() const { return commandType_; }
    Q_INVOKABLE const QString& GetCustomCommand() const { return customCommand_; }
    Q_INVOKABLE void SetCustomCommand(const QString& value);

    // Saves the row; the database's outcome.
    bool Save(qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;

private:
    QString usersId_;
    int commandType_ = 0;
    QString customCommand_;
};

} // namespace qav::entity::ui
