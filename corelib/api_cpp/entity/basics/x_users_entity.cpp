// A user account of an enterprise, with its roles and grants, and the privilege decision.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/network/x_md5.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/service/basics/x_users_privileges_service.h"
#include "api_cpp/service/basics/x_users_role_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QMutex>
#include <algorithm>
#include <QMutexLocker>

namespace qav::entity::basics {

using qav::core::NULL_STRING;
using qav::core::XCommandType;
using qav::core::XInfo;
using qav::core::XPT_TYPE;
using qav::entity::jxc::XApplyCostEntity;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XJxcClassifyEntity;
using qav::entity::jxc::XPettyCashEntity;

namespace {

// The default password setting: only its digest is held, behind a lock because users may be
// built on worker threads.
QMutex& DefaultPasswordMutex()
{
    // A function-local static is initialised once even when several threads arrive together, and
    // it exists by the time of the first call, whatever the order in which other statics are
    // built.
    static QMutex mutex;
    return mutex;
}
// Returns a reference to the shared string, so a caller must hold DefaultPasswordMutex for as long
// as it reads or writes through it.
QString& DefaultPasswordDigest()
{
    static QString digest = qav::core::XMd5::Md5(QStringLiteral("704913"));
    return digest;
}

// Deletes the held items that the new list does not carry over, then takes the new list.
template <typename T>
void ReplaceOwned(QList<T*>& held, const QList<T*>& list)
{
    // When both names refer to the same list, the clear below would empty the source before it is
    // read, and every held item would be lost without being deleted.
    if (&held == &list)
        return;
    // With A and B held and a new list of B, C, B and null, A is deleted and the held list becomes
    // B, C.
    for (T* item : qAsConst(held)) {
        if (!list.contains(item))
            delete item;
    }
    held.clear();
    for (T* item : list) {
        // Duplicates are dropped because the destructor deletes every entry, and an item listed
        // twice would be deleted twice.
        if (item && !held.contains(item))
            held.append(item);
    }
}

// A grant marked for deletion stays in its list, so decisions have to filter it out here.
bool Counts(const XPrivilegesEntity* grant) { return !grant->GetIsDelEntityState(); }

} // namespace

XUsersEntity::XUsersEntity()
    : XUsersEntity(NULL_STRING, QStringLiteral("users"), GetDefaultPasswordDigest(), QStringLiteral("31597264"),
                   QStringLiteral("users"))
{
}

XUsersEntity::XUsersEntity(const QString& id, const QString& name)
    : XUsersEntity(NULL_STRING, QString(), QString(), QString(), name)
{
    SetId(id);
}

XUsersEntity::XUsersEntity(const QString& enterpriseId, const QString& loginName, const QString& loginPassword,
                           const QString& phone, const QString& name)
    : XBaseEntity(name)
{
    SetEntityName(285);
    SetEditPrivilegesTypeList({702});
    SetEnterpriseId(enterpriseId);
    SetLoginName(loginName);
    SetLoginPassword(loginPassword);
    SetPhone(phone);
    // NULL_STRING stands for "no department"; SetDepartmentEntity writes the same value for a null
    // department.
    SetDepartmentId(NULL_STRING);
}

// The copy gets its own clones of the department, the role links and the direct grants, since each
// user deletes what it holds. Petty cash records and cost applications are not copied, so the
// money sums of a copy are 0 until its lists are set.
XUsersEntity::XUsersEntity(const XUsersEntity& other)
    : XBaseEntity(other),
      userNo_(other.userNo_),
      departmentId_(other.departmentId_),
      enterpriseId_(other.enterpriseId_),
      phone_(other.phone_),
      loginName_(other.loginName_),
      loginPassword_(other.loginPassword_),
      serverKey_(other.serverKey_),
      isLoginServer_(other.isLoginServer_),
      isRememberMe_(other.isRememberMe_),
      applyToEnterpriseState_(other.applyToEnterpriseState_),
      departmentEntity_(other.departmentEntity_ ? other.departmentEntity_->Clone() : nullptr)
{
    for (XUsersRoleEntity* link : other.usersRoleList_)
        usersRoleList_.append(link->Clone());
    for (XUsersPrivilegesEntity* grant : other.upList_)
        upList_.append(grant->Clone());
}

XUsersEntity::~XUsersEntity()
{
    qDeleteAll(usersRoleList_);
    delete departmentEntity_;
    qDeleteAll(pettyCashList_);
    qDeleteAll(applyCostList_);
    qDeleteAll(upList_);
}

XUsersEntity* XUsersEntity::Clone() { return new XUsersEntity(*this); }

QString XUsersEntity::GetDefaultPasswordDigest()
{
    // The returned string is copied while the lock is still held, so the caller's value is
    // independent of a later SetDefaultPassword.
    QMutexLocker locker(&DefaultPasswordMutex());
    return DefaultPasswordDigest();
}

void XUsersEntity::SetDefaultPassword(const QString& password)
{
    // The digest is computed before the lock is taken, which keeps the locked part down to one
    // assignment. Users that already exist keep their password; only later reads of the default
    // see the new one.
    const QString digest = qav::core::XMd5::Md5(password);
    QMutexLocker locker(&DefaultPasswordMutex());
    DefaultPasswordDigest() = digest;
}


X_COLUMN_SETTER(XUsersEntity, SetUserNo, const QString&, userNo_, "user_no")
X_COLUMN_SETTER(XUsersEntity, SetDepartmentId, const QString&, departmentId_, "department_id")
X_COLUMN_SETTER(XUsersEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XUsersEntity, SetPhone, const QString&, phone_, "phone")
X_COLUMN_SETTER(XUsersEntity, SetLoginName, const QString&, loginName_, "login_name")
X_COLUMN_SETTER(XUsersEntity, SetLoginPassword, const QString&, loginPassword_, "login_password")
X_COLUMN_SETTER(XUsersEntity, SetServerKey, const QString&, serverKey_, "server_key")


void XUsersEntity::SetUsersRoleList(const QList<XUsersRoleEntity*>& list) { ReplaceOwned(usersRoleList_, list); }
void XUsersEntity::SetUPList(const QList<XUsersPrivilegesEntity*>& list) { ReplaceOwned(upList_, list); }
void XUsersEntity::SetPettyCashList(const QList<XPettyCashEntity*>& list) { ReplaceOwned(pettyCashList_, list); }
void XUsersEntity::SetApplyCostList(const QList<XApplyCostEntity*>& list) { ReplaceOwned(applyCostList_, list); }

// True means that the user now owns the link. On false a separate link object remains the caller's
// to delete, but a pointer that is already in the list still belongs to the user.
bool XUsersEntity::AppendUsersRole(XUsersRoleEntity* link)
{
    if (!link)
        return false;
    for (XUsersRoleEntity* held : qAsConst(usersRoleList_)) {
        // The id is compared as well as the pointer, so a second object loaded for the same link
        // row is refused.
        if (held == link || held->GetId() == link->GetId())
            return false;
    }
    usersRoleList_.append(link);
    return true;
}

void XUsersEntity::SetDepartmentEntity(XJxcClassifyEntity* department)
{
    // Passing the held department again keeps the object and only refreshes the id column. Null
    // clears the column too, unlike SetRoleEntity of a role grant, which keeps its id.
    if (department != departmentEntity_)
        delete departmentEntity_;
    departmentEntity_ = department;
    SetDepartmentId(department ? department->GetId() : NULL_STRING);
}

XUsersEntity& XUsersEntity::SetIsLoginServer(bool value)
{
    isLoginServer_ = value;
    return *this;
}

XUsersEntity& XUsersEntity::SetIsRememberMe(bool value)
{
    isRememberMe_ = value;
    return *this;
}

// ---- privilege decision

bool XUsersEntity::VisitGrants(bool countedOnly, const std::function<bool(XPrivilegesEntity*)>& visit) const
{
    // Direct grants are visited before role grants, and the walk ends with true as soon as `visit`
    // returns true. Callers that take the first match therefore prefer a direct grant over one
    // from a role.
    for (XUsersPrivilegesEntity* grant : upList_) {
        if ((!countedOnly || Counts(grant)) && visit(grant))
            return true;
    }
    // A link whose role is not loaded contributes nothing.
    for (XUsersRoleEntity* link : usersRoleList_) {
        const XRoleEntity* role = link->GetRoleEntity();
        if (!role)
            continue;
        for (XRolePrivilegesEntity* grant : role->GetRPList()) {
            if ((!countedOnly || Counts(grant)) && visit(grant))
                return true;
        }
    }
    return false;
}

// If A lists command x, and B lists x and y, then x needs A or B, y needs B, and a command z that
// no entry lists is allowed for every user.
bool XUsersEntity::GetIsPrivilegesByCommandType(XCommandType commandType,
                                                const QMap<XPT_TYPE, QList<XCommandType>>& map)
{
    bool listed = false;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (!it.value().contains(commandType))
            continue;
        // Noted before the grant is tested, so that a command which is listed but not granted ends
        // as false below.
        listed = true;
        if (GetIsPrivilegesByPrivileges(it.key()))
            return true;
    }
    return !listed;
}

bool XUsersEntity::GetIsPrivilegesByPrivileges(XPT_TYPE type) { return GetIsPrivilegesOneByPrivileges({type}); }

bool XUsersEntity::GetIsPrivilegesOneByPrivileges(const QList<XPT_TYPE>& types)
{
    // A counted grant of type 0 vetoes everything, even a question about type 0 itself. An empty
    // list of types is never satisfied.
    if (types.isEmpty() || GetPrivilegesByUndefined())
        return false;
    return VisitGrants(true, [&types](XPrivilegesEntity* grant) { return types.contains(grant->GetPrivilegesType()); });
}

// The veto may come from a direct grant or from any loaded role, and it is lifted as soon as that
// grant is marked for deletion.
bool XUsersEntity::GetPrivilegesByUndefined()
{
    return VisitGrants(true, [](XPrivilegesEntity* grant) { return grant->GetPrivilegesType() == 0; });
}

// A role grant is left out when its type is already in the result, so a direct grant wins over a
// role and an earlier role over a later one. With a direct 5, a first role with 5 and 7 and a
// second with 7 and 9, the result is the direct 5, the first role's 7 and the second role's 9.
// Direct grants are not compared with each other. The pointers still belong to the user and its
// roles.
QList<XPrivilegesEntity*> XUsersEntity::GetPrivilegesList(bool withVeto)
{
    QList<XPrivilegesEntity*> result;
    // With `withVeto` false the grants are listed even for a user whom a type 0 grant bars from
    // everything.
    if (withVeto && GetPrivilegesByUndefined())
        return result;
    for (XUsersPrivilegesEntity* grant : qAsConst(upList_)) {
        if (Counts(grant))
            result.append(grant);
    }
    for (XUsersRoleEntity* link : qAsConst(usersRoleList_)) {
        const XRoleEntity* role = link->GetRoleEntity();
        if (!role)
            continue;
        for (XRolePrivilegesEntity* grant : role->GetRPList()) {
            if (!Counts(grant))
                continue;
            const QVariant type = grant->property("privileges_type");
            const bool listed = std::any_of(result.cbegin(), result.cend(), [&type](XPrivilegesEntity* kept) {
                return kept->property("privileges_type") == type;
            });
            if (!listed)
                result.append(grant);
        }
    }
    return result;
}

QList<XPrivilegesParamEntity*> XUsersEntity::GetPrivilegesParamByType(XPT_TYPE type)
{
    if (GetPrivilegesByUndefined())
        return {};
    QList<XPrivilegesParamEntity*> params;
    VisitGrants(false, [type, &params](XPrivilegesEntity* grant) {
        if (grant->GetPrivilegesType() != type)
            return false;
        // The first grant of the type settles the answer, even when its own list is empty: a
        // direct grant without parameters hides those of a role grant of the same type.
        params = grant->GetPrivilegesParamList();
        return true;
    });
    return params;
}

QList<XPrivilegesParamEntity*> XUsersEntity::GetPrivilegesParamList()
{
    QList<XPrivilegesParamEntity*> params;
    VisitGrants(false, [&params](XPrivilegesEntity* grant) {
        params.append(grant->GetPrivilegesParamList());
        // Returning false keeps the walk going, so the parameters of all visited grants are
        // collected in visiting order, without removing repeated types.
        return false;
    });
    return params;
}

// The grants are only marked, so the lists keep their size and nothing is written here. The
// decision methods ignore them from now on, because Counts rejects a marked grant.
void XUsersEntity::RemovePrivileges(XPT_TYPE type)
{
    for (int i = upList_.size() - 1; i >= 0; --i) {
        if (upList_.at(i)->GetPrivilegesType() == type)
            upList_.at(i)->SetEntityDel();
    }
    for (XUsersRoleEntity* link : qAsConst(usersRoleList_)) {
        if (!link->GetRoleEntity())
            continue;
        for (XRolePrivilegesEntity* grant : link->GetRoleEntity()->GetRPList()) {
            if (grant->GetPrivilegesType() == type)
                grant->SetEntityDel();
        }
    }
}

// ---- helpers

QList<QVariant> XUsersEntity::GetRoleIdList()
{
    QList<QVariant> ids;
    for (XUsersRoleEntity* link : qAsConst(usersRoleList_)) {
        // The id is read from the link itself, so a role that is not loaded is still included.
        // Links with the ids 4, NULL_STRING, 4 and 9 give 4 and 9.
        const QVariant id = link->property("role_id");
        if (id.toString() != NULL_STRING && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

QString XUsersEntity::GetRoleName()
{
    QStringList names;
    for (XUsersRoleEntity* link : qAsConst(usersRoleList_)) {
        // Only loaded roles have a name to offer; when nothing results, a translated text takes
        // the place of the names.
        if (link->GetRoleEntity())
            names.append(link->GetRoleEntity()->GetName());
    }
    const QString joined = names.join(QLatin1Char(','));
    return joined.isEmpty() ? qav::core::XLanguage::Tr(161) : joined;
}

QString XUsersEntity::GetNameAndPhone(const QString& enterpriseId)
{
    // The phone is shown only while the user still belongs to the given enterprise; otherwise the
    // name is followed by a mark that the person has left.
    if (enterpriseId_ == enterpriseId)
        return GetName() + QLatin1Char('(') + phone_ + QLatin1Char(')');
    return GetName() + QStringLiteral("(离职)");
}

QString XUsersEntity::GetPhoneAbbreviation()
{
    // An 11-digit number hides its fourth to seventh digits: 12345678901 becomes 123****8901.
    // Other lengths above seven keep the first three and last four digits around four stars, so
    // 123456789 becomes 123****6789. Five digits, 12345, become 1***5, and fewer than three are
    // returned unchanged.
    const int n = phone_.size();
    if (n == 11)
        return QString(phone_).replace(3, 4, QStringLiteral("****"));
    if (n >= 7)
        return QString(phone_).replace(3, n - 7, QStringLiteral("****"));
    if (n >= 3)
        return phone_.left(1) + QString(n - 2, QLatin1Char('*')) + phone_.right(1);
    return phone_;
}

qint64 XUsersEntity::GetPettyCashMoney(bool submitted) const
{
    // A line charges the record with its whole money, amount times unit price, as the record's
    // own total counts it. A sum beyond 64 bits counts as 0, never as a wrapped figure.
    const auto ofPettyCash = [](const XApplyCostItemEntity* item, qint64& money) {
        money = 0;
        // A line that is not petty cash succeeds with 0, so it neither adds to the sum nor ends
        // it.
        return !item->GetIsPettyCash() || item->GetLineMoneyInt64(money);
    };
    qint64 sum = 0;
    for (XPettyCashEntity* pettyCash : pettyCashList_) {
        qint64 part = 0;
        if (pettyCash->GetIsSubmit() != submitted)
            continue;
        // One failing record gives up the whole sum, including the records already added, so 0 can
        // mean either no money or a sum that could not be formed.
        if (!XApplyCostItemEntity::SumMoney(pettyCash->GetItemList(), ofPettyCash, part)
            || !qav::core::XFormatTool::AddMoney(sum, part, sum))
            return 0;
    }
    return sum;
}

qint64 XUsersEntity::GetNotSubmitPettyCashMoney() { return GetPettyCashMoney(false); }
qint64 XUsersEntity::GetSubmitPettyCashMoney() { return GetPettyCashMoney(true); }

qint64 XUsersEntity::GetUsePettyCashMoneyInt64()
{
    const auto ofPaid = [](const XApplyCostItemEntity* item, qint64& money) {
        // Only petty cash lines that already have a payment count, and with their write-off money.
        // Lines of 300 paid, 200 unpaid and 100 that is not petty cash give 300.
        money = item->GetIsPettyCash() && item->GetPaymentId() != NULL_STRING ? item->GetWriteOffMoneyInt64() : 0;
        return true;
    };
    qint64 sum = 0;
    for (XApplyCostEntity* application : qAsConst(applyCostList_)) {
        qint64 part = 0;
        // An application counts only if this user is its write-off user and its write-off has
        // passed; others in the list are skipped.
        if (application->GetWoUsersId() != GetId()
            || !application->GetProcessStatusToEnum(qav::core::XACIE_WriteOffPass))
            continue;
        if (!XApplyCostItemEntity::SumMoney(application->GetItemList(), ofPaid, part)
            || !qav::core::XFormatTool::AddMoney(sum, part, sum))
            return 0;
    }
    return sum;
}

bool XUsersEntity::Save(XInfo& info)
{
    using namespace qav::service::basics;
    if (GetEntityState() != 3)
        return XUsersService::GetService().Save(this, false, info);
    // A removed user takes its role links, direct grants and their parameters along, in one
    // transaction: no grant or link may point at a user who is gone.
    qav::core::XTransactionGuard guard;
    const QList<QVariant> ids{GetId()};
    qav::core::XQueryObject owned;
    owned.AppendParam(qav::core::XQueryParam(QStringLiteral("users_id"), qav::core::XQPO_EQUAL, GetId(), true));
    // Grants and role links are both selected by "users_id" equal to this user's id.
    qav::core::XQueryObject links = owned;
    // The parameters hold only their grant's id and are found through tb_users_privileges, so they
    // are removed before the grants. The user row goes last, and a failed step keeps the later
    // ones from running.
    const bool ok = XPrivilegesParamService::GetService().RemoveByMainTab(
                        QStringLiteral("users_privileges_id"), QStringLiteral("tb_users_privileges"),
                        QStringLiteral("users_id"), ids, false, info)
        && XUsersPrivilegesService::GetService().Remove(owned, false, info)
        && XUsersRoleService::GetService().Remove(links, false, info)
        && XUsersService::GetService().Save(this, false, info);
    // When the commit fails the method returns before the states are changed, so the objects still
    // describe rows that exist.
    if (ok && !guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    if (!ok) {
        info.SetIsFunResult(false);
        return false;
    }
    // The rows went by query, so the objects are marked here, after the commit. Roles reached
    // through the links are left alone, since they and their grants outlive the user.
    for (XUsersPrivilegesEntity* grant : qAsConst(upList_)) {
        grant->SetEntityState(4);
        for (XPrivilegesParamEntity* param : grant->GetPrivilegesParamList())
            param->SetEntityState(4);
    }
    for (XUsersRoleEntity* link : qAsConst(usersRoleList_))
        link->SetEntityState(4);
    info.SetIsFunResult(true);
    return true;
}

void XUsersEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    // The phone is added only when the base text was produced successfully.
    if (info.GetIsFunResult())
        info.Append(QLatin1Char('[') + qav::core::XLanguage::Tr(283) + QLatin1Char('=') + phone_ + QLatin1Char(']'));
}

} // namespace qav::entity::basics
