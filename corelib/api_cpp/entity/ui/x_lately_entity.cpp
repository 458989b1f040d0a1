// One recently used command of a user, for the recent list of the welcome page.
#include "api_cpp/entity/ui/x_lately_entity.h"

namespace qav::entity::ui {

// Builds a recent-command record by routing the empty constructor through the full one, which
// fills the columns with the same chainable setters that later edits use.
XLatelyEntity::XLatelyEntity() : XLatelyEntity(qav::core::NULL_STRING, 0, QString(), qav::core::NULL_STRING) {}

XLatelyEntity::XLatelyEntity(QString usersId, qav::core::XCommandType commandType, const QString& name,
                             const QString& paramId)
    : XBaseEntity(name)
{
    SetUsersId(usersId);
    SetCommandType(commandType);
    SetParamId(paramId);
}

XLatelyEntity::~XLatelyEntity() = default;

XLatelyEntity* XLatelyEntity::Clone() { return new XLatelyEntity(*this); }

XLatelyEntity& XLatelyEntity::SetCommandType(int value)
{
    // The string must equal the Q_PROPERTY name: once changes are reported, PropertyChanged in the
    // base drops a name outside the mapped properties, so it would be neither recorded nor
    // signalled.
    SetColumnValue(commandType_, "command_type", value);
    return *this;
}

XLatelyEntity& XLatelyEntity::SetParamId(const QString& value)
{
    SetColumnValue(paramId_, "param_id", value);
    return *this;
}

XLatelyEntity& XLatelyEntity::SetUsersId(const QString& value)
{
    SetColumnValue(usersId_, "users_id", value);
    return *this;
}

} // namespace qav::entity::ui
