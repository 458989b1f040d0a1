// A custom command string of a user: text typed at the command line to run a command type.
#include "api_cpp/entity/ui/x_str_command_users_entity.h"
#include "api_cpp/service/ui/x_str_command_users_service.h"

namespace qav::entity::ui {

// Ties a user's typed text to a command number: both constructors end in the same column setters,
// Save() passes the entity to its service, and ToString() extends the base description with the
// text.
XStrCommandUsersEntity::XStrCommandUsersEntity() : XStrCommandUsersEntity(qav::core::NULL_STRING, 0, QString()) {}

XStrCommandUsersEntity::XStrCommandUsersEntity(const QString& usersId, qav::core::XCommandType commandType,
                                               const QString& customCommand)
{
    // The base constructor has already set caption 1032; this replaces it, so ToTitle() names the
    // record by caption 1053.
    SetEntityName(1053);
    SetUsersId(usersId);
    SetCommandType(commandType);
    SetCustomCommand(customCommand);
    SetEditPrivilegesTypeList({613});
}

XStrCommandUsersEntity::~XStrCommandUsersEntity() = default;

XStrCommandUsersEntity* XStrCommandUsersEntity::Clone() { return new XStrCommandUsersEntity(*this); }

void XStrCommandUsersEntity::SetUsersId(const QString& value) { SetColumnValue(usersId_, "users_id", value); }
void XStrCommandUsersEntity::SetCommandType(int value) { SetColumnValue(commandType_, "command_type", value); }
void XStrCommandUsersEntity::SetCustomCommand(const QString& value)
{
    SetColumnValue(customCommand_, "custom_command", value);
}

bool XStrCommandUsersEntity::Save(qav::core::XInfo& info)
{
    return qav::service::ui::XStrCommandUsersService::GetService().Save(this, false, info);
}

void XStrCommandUsersEntity::ToString(qav::core::XInfo& info)
{
    // The base call comes first because it writes the title and sets the result flag tested next.
    // With the command "LL" the text then ends in "[", caption 978, "=LL]".
    XBaseEntity::ToString(info);
    if (info.GetIsFunResult())
        info.Append(QLatin1Char('[') + qav::core::XLanguage::Tr(978) + QLatin1Char('=') + customCommand_
                    + QLatin1Char(']'));
}

} // namespace qav::entity::ui
