// Base of the stored privilege grants, and the tables of every privilege and the commands it guards.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_privileges.h"
#include "api_cpp/other/x_privileges_type.h"
#include <QList>
#include <QMap>
#include <functional>

namespace qav::entity::basics {

class XPrivilegesParamEntity;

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
    // Copies the column and the catalogue entry without recording a change, and clones every
    // parameter for the copy; the copy is a user grant until the derived row says otherwise.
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

    // The approval parameters of this grant, owned by it; each knows this grant as its owner.
    const QList<XPrivilegesParamEntity*>& GetPrivilegesParamList() const { return paramList_; }
    // Deletes the held parameters, then takes the given ones.
    void SetPrivilegesParamList(const QList<XPrivilegesParamEntity*>& list);
    // Takes one parameter; null is ignored, and so is one this grant already holds.
    void AppendPrivilegesParam(XPrivilegesParamEntity* param);
    void AppendPrivilegesParamList(const QList<XPrivilegesParamEntity*>& list);

    // Saves the parameters by their own states; called by the derived rows after their own row.
    // A deleted grant marks its parameters deleted without writing them. False, with the database's
    // text in `info`, at the first parameter that could not be written.
    bool Save(qav::core::XInfo& info) override;

protected:
    // The parameter column that names this grant: "users_privileges_id" or "role_privileges_id".
    QString GetParamOwnerColumn() const;
    // Saves the grant row through `saveRow`, then its parameters, in one transaction; a grant whose
    // row was deleted takes its stored parameter rows with it. False when any write failed: then
    // nothing of it is stored and the entity states are put back.
    bool SaveWithParams(qav::core::XInfo& info, const std::function<bool(qav::core::XInfo&)>& saveRow);

private:
    int privilegesType_ = 0;
    bool usersOrRole_ = true;
    qav::core::XPrivileges privileges_;
    QList<XPrivilegesParamEntity*> paramList_; // owned
};

} // namespace qav::entity::basics
