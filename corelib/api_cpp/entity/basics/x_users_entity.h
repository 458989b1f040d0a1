// A user account of an enterprise, with its roles and grants, and the privilege decision.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_command_type.h"
#include "api_cpp/other/x_user_apply_to_enterprise_state.h"
#include <functional>

namespace qav::entity::jxc {
class XApplyCostEntity;
class XJxcClassifyEntity;
class XPettyCashEntity;
} // namespace qav::entity::jxc

namespace qav::entity::basics {

class XPrivilegesEntity;
class XPrivilegesParamEntity;
class XUsersPrivilegesEntity;
class XUsersRoleEntity;

// A user of an enterprise. As loaded for the privilege decision it owns its role links (each with
// its own copy of the role and the role's grants) and its direct grants; every command passes
// GetIsPrivilegesByCommandType. The login password (its digest) and the cloud key are secret
// columns: never shown, printed, logged or answered to templates.
class QAV_CORE_API XUsersEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("SecretProperties", "login_password,server_key")
    Q_CLASSINFO("FreeProperties", "department_id")
    Q_PROPERTY(QString user_no READ GetUserNo WRITE SetUserNo)
    Q_PROPERTY(QString department_id READ GetDepartmentId WRITE SetDepartmentId)
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString phone READ GetPhone WRITE SetPhone)
    Q_PROPERTY(QString login_name READ GetLoginName WRITE SetLoginName)
    Q_PROPERTY(QString login_password READ GetLoginPassword WRITE SetLoginPassword)
    Q_PROPERTY(QString server_key READ GetServerKey WRITE SetServerKey)

public:
    // The built-in account form: login "users" with the digest of the default password.
    XUsersEntity();
    XUsersEntity(const QString& id, const QString& name);
    XUsersEntity(const QString& enterpriseId, const QString& loginName, const QString& loginPassword,
                 const QString& phone, const QString& name);
    // Copies the columns and flags and clones the role links, the department and the direct grants;
    // the petty-cash and cost-application lists of the copy start empty.
    XUsersEntity(const XUsersEntity& other);
    ~XUsersEntity() override;

    XUsersEntity* Clone() override;

    // The password new user records get, a setting shipped as "704913". Only its digest is kept.
    static QString GetDefaultPasswordDigest();
    static void SetDefaultPassword(const QString& password);

    Q_INVOKABLE const QString& GetUserNo() const { return userNo_; }
    Q_INVOKABLE XUsersEntity& SetUserNo(const QString& value);
    Q_INVOKABLE const QString& GetDepartmentId() const { return departmentId_; }
    Q_INVOKABLE XUsersEntity& SetDepartmentId(const QString& value);
    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XUsersEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetPhone() const { return phone_; }
    Q_INVOKABLE XUsersEntity& SetPhone(const QString& value);
    Q_INVOKABLE const QString& GetLoginName() const { return loginName_; }
    Q_INVOKABLE XUsersEntity& SetLoginName(const QString& value);
    // The lower-case hexadecimal MD5 digest of the password (XMd5::Md5), never the password.
    Q_INVOKABLE const QString& GetLoginPassword() const { return loginPassword_; }
    Q_INVOKABLE XUsersEntity& SetLoginPassword(const QString& value);
    Q_INVOKABLE const QString& GetServerKey() const { return serverKey_; }
    Q_INVOKABLE XUsersEntity& SetServerKey(const QString& value);

    // The owned lists; items the caller appends become owned by the user.
    QList<XUsersRoleEntity*>& GetUsersRoleList() { return usersRoleList_; }
    QList<XUsersPrivilegesEntity*>& GetUPList() { return upList_; }
    QList<qav::entity::jxc::XPettyCashEntity*>& GetPettyCashList() { return pettyCashList_; }
    QList<qav::entity::jxc::XApplyCostEntity*>& GetApplyCostList() { return applyCostList_; }
    void SetUsersRoleList(const QList<XUsersRoleEntity*>& list);
    void SetUPList(const QList<XUsersPrivilegesEntity*>& list);
    void SetPettyCashList(const QList<qav::entity::jxc::XPettyCashEntity*>& list);
    void SetApplyCostList(const QList<qav::entity::jxc::XApplyCostEntity*>& list);
    // False for null or for a link whose id is already held (the link is then not taken).
    bool AppendUsersRole(XUsersRoleEntity* link);

    qav::entity::jxc::XJxcClassifyEntity* GetDepartmentEntity() const { return departmentEntity_; }
    // Takes the node (deleting the held one) and sets "department_id" to its id or the null marker.
    void SetDepartmentEntity(qav::entity::jxc::XJxcClassifyEntity* department);

    bool GetIsLoginServer() const { return isLoginServer_; }
    XUsersEntity& SetIsLoginServer(bool value);
    bool GetIsRememberMe() const { return isRememberMe_; }
    XUsersEntity& SetIsRememberMe(bool value);
    qav::core::XUserApplyToEnterpriseState GetApplyToEnterpriseState() const { return applyToEnterpriseState_; }
    void SetApplyToEnterpriseState(qav::core::XUserApplyToEnterpriseState state) { applyToEnterpriseState_ = state; }

    // ---- privilege decision: grants marked for deletion do not count
    bool GetIsPrivilegesByCommandType(qav::core::XCommandType commandType,
                                      const QMap<qav::core::XPT_TYPE, QList<qav::core::XCommandType>>& map);
    bool GetIsPrivilegesByPrivileges(qav::core::XPT_TYPE type);
    bool GetIsPrivilegesOneByPrivileges(const QList<qav::core::XPT_TYPE>& types);
    // Whether the user holds the veto, privilege 0.
    bool GetPrivilegesByUndefined();
    // The effective grants, each privilege once (direct before role grants); empty under the veto
    // when `withVeto` is true. Not owned by the caller.
    QList<XPrivilegesEntity*> GetPrivilegesList(bool withVeto);
    // The parameters of the first grant of the type (direct first; deletion marks not tested).
    QList<XPrivilegesParamEntity*> GetPrivilegesParamByType(qav::core::XPT_TYPE type);
    QList<XPrivilegesParamEntity*> GetPrivilegesParamList();
    // Marks every grant of the type for deletion; nothing is saved.
    void RemovePrivileges(qav::core::XPT_TYPE type);

    // ---- helpers for views
    QList<QVariant> GetRoleIdList();
    QString GetRoleName();
    QString GetNameAndPhone(const QString& enterpriseId);
    QString GetPhoneAbbreviation();
    qint64 GetNotSubmitPettyCashMoney();
    qint64 GetSubmitPettyCashMoney();
    qint64 GetUsePettyCashMoneyInt64();

    // Saves the user row only (the lists save through their own services); removing the user
    // removes its role links, direct grants and their parameters with it. The database's outcome.
    bool Save(qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;

private:
    // Calls `visit` for every direct grant, then every grant of every role, in order, until it
    // returns true; `countedOnly` skips grants marked for deletion.
    bool VisitGrants(bool countedOnly, const std::function<bool(XPrivilegesEntity*)>& visit) const;
    qint64 GetPettyCashMoney(bool submitted) const;

    QString userNo_;
    QString departmentId_;
    QString enterpriseId_;
    QString phone_;
    QString loginName_;
    QString loginPassword_;
    QString serverKey_;
    QList<XUsersRoleEntity*> usersRoleList_; // owned
    bool isLoginServer_ = false;
    bool isRememberMe_ = false;
    qav::core::XUserApplyToEnterpriseState applyToEnterpriseState_ = 0;
    qav::entity::jxc::XJxcClassifyEntity* departmentEntity_ = nullptr;    // owned
    QList<qav::entity::jxc::XPettyCashEntity*> pettyCashList_;             // owned
    QList<qav::entity::jxc::XApplyCostEntity*> applyCostList_;             // owned
    QList<XUsersPrivilegesEntity*> upList_;                                // owned
};

} // namespace qav::entity::basics
