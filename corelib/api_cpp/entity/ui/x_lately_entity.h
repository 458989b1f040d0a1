// One recently used command of a user, for the recent list of the welcome page.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_command_type.h"

namespace qav::entity::ui {

// The base "name" is the title shown in the recent list; "param_id" the record the command opened.
class QAV_CORE_API XLatelyEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "param_id,users_id")
    Q_PROPERTY(int command_type READ GetCommandType WRITE SetCommandType)
    Q_PROPERTY(QString param_id READ GetParamId WRITE SetParamId)
    Q_PROPERTY(QString users_id READ GetUsersId WRITE SetUsersId)

public:
    XLatelyEntity();
    XLatelyEntity(QString usersId, qav::core::XCommandType commandType, const QString& name, const QString& paramId);
    XLatelyEntity(const XLatelyEntity& other) = default;
    ~XLatelyEntity() override;

    XLatelyEntity* Clone() override;

    Q_INVOKABLE int GetCommandType() const { return commandType_; }
    Q_INVOKABLE XLatelyEntity& SetCommandType(int value);
    qav::core::XCommandType GetCommandTypeByEnum() const { return commandType_; }
    XLatelyEntity& SetCommandTypeByEnum(qav::core::XCommandType value) { return SetCommandType(value); }
    Q_INVOKABLE const QString& GetParamId() const { return paramId_; }
    Q_INVOKABLE XLatelyEntity& SetParamId(const QString& value);
    Q_INVOKABLE const QString& GetUsersId() const { return usersId_; }
    Q_INVOKABLE XLatelyEntity& SetUsersId(const QString& value);

private:
    int commandType_ = 0;
    QString paramId_;
    QString usersId_;
};

} // namespace qav::entity::ui
