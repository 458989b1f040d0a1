// Base of the stored privilege grants, and the tables of every privilege and the commands it guards.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_privileges.h"
#include "api_cpp/other/x_privileges_type.h"
#include <QList>
#include <QMap>

namespace qav::entity::basics {

// One granted privilege: its type as the column, and a copy of the privilege's catalogue entry.
// The grants to roles and to users derive from it. The class also holds the two tables that every
// privilege decision reads; both are complete as soon as the library is loaded, and plug-ins append
// their own entries to them when they are loaded.
class QAV_CORE_API XPrivilegesEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(int privileges_type READ GetPrivilegesType WRITE SetPrivilegesType)

public:
    // Every built-in privilege, shown group by group in this order.
    static QList<qav::core::XPrivileges> PRIVILEGES_ALL_LIST;
    // For each privilege, the command types that need it; holding any privilege that lists a command
    // type is enough to run it.
    static QMap<qav::core::XPT_TYPE, QList<qav::core::XCommandType>> PRIVILEGES_AND_COMMAND_TYPE_MAP;

    // Fresh copies of the built-in tables.
    static QList<qav::core::XPrivileges> INIT_PRIVILEGES_ALL_LIST();
    static QMap<qav::core::XPT_TYPE, QList<qav::core::XCommandType>> INIT_PRIVILEGES_AND_COMMAND_TYPE_MAP();

    explicit XPrivilegesEntity(qav::core::XPT_TYPE type);
    // Copies the column and the catalogue entry without recording a change; the copy is a user grant.
    XPrivilegesEntity(const XPrivilegesEntity& other);
    ~XPrivilegesEntity() override;

    XPrivilegesEntity* Clone() override;

    Q_INVOKABLE int GetPrivilegesType() const { return privilegesType_; }
    // Stores the type and copies its catalogue entry; an unknown type keeps the previous entry.
    Q_INVOKABLE XPrivilegesEntity& SetPrivilegesType(int type);
    qav::core::XPT_TYPE GetPrivilegesTypeToEnum() const { return privilegesType_; }
    XPrivilegesEntity& SetPrivilegesTypeToEnum(qav::core::XPT_TYPE type) { return SetPrivilegesType(type); }

    const qav::core::XPrivileges& GetPrivilegesStruct() const { return privileges_; }
    // True for a grant to a user, false for a grant to a role.
    bool GetUsersOrRole() const { return usersOrRole_; }
    XPrivilegesEntity& SetUsersOrRole(bool usersOrRole);

private:
    int privilegesType_ = 0;
    bool usersOrRole_ = true;
    qav::core::XPrivileges privileges_;
};

} // namespace qav::entity::basics
