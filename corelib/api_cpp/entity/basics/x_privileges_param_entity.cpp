// Approval parameters of a privilege grant: per-approval and monthly limits and a ranking.
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QtMath>

namespace qav::entity::basics {

using qav::core::NULL_STRING;
using qav::core::XInfo;

namespace {

// Amounts and limits are money: six significant digits would write 12345.67 as 12345.7.
QString Number(double value) { return qav::core::XFormatTool::FormatMoney(value); }

// Qt's relative comparison for doubles: a limit of exactly 0 equals only 0.
bool SameLimit(double a, double b) { return qFuzzyCompare(a, b) || (a == 0.0 && b == 0.0); }

} // namespace

// Both limits keep their default of 0.0 here, which IsInAuth reads as a real limit of nothing and
// not as "no limit": until SetSizeEvery and SetSizeMonty are called, an approval of any positive
// amount is refused.
XPrivilegesParamEntity::XPrivilegesParamEntity() : XPrivilegesParamEntity(NULL_STRING, NULL_STRING, NULL_STRING, 0) {}

XPrivilegesParamEntity::XPrivilegesParamEntity(const QString& usersPrivilegesId, const QString& rolePrivilegesId,
                                               const QString& entityId, int sort)
{
    SetUsersPrivilegesId(usersPrivilegesId);
    SetRolePrivilegesId(rolePrivilegesId);
    SetEntityId(entityId);
    SetSort(sort);
}

// The members are copied directly, not through the setters. entity_ is left null on purpose: it is
// owned, and a shared pointer would be deleted by both destructors.
XPrivilegesParamEntity::XPrivilegesParamEntity(const XPrivilegesParamEntity& other)
    : XBaseEntity(other),
      usersPrivilegesId_(other.usersPrivilegesId_),
      rolePrivilegesId_(other.rolePrivilegesId_),
      entityId_(other.entityId_),
      sort_(other.sort_),
      sizeEvery_(other.sizeEvery_),
      sizeMonty_(other.sizeMonty_)
{
}

XPrivilegesParamEntity::~XPrivilegesParamEntity() { delete entity_; }

XPrivilegesParamEntity* XPrivilegesParamEntity::Clone() { return new XPrivilegesParamEntity(*this); }

XPrivilegesParamEntity& XPrivilegesParamEntity::SetUsersPrivilegesId(const QString& id)
{
    SetColumnValue(usersPrivilegesId_, "users_privileges_id", id);
    return *this;
}

XPrivilegesParamEntity& XPrivilegesParamEntity::SetRolePrivilegesId(const QString& id)
{
    SetColumnValue(rolePrivilegesId_, "role_privileges_id", id);
    return *this;
}

XPrivilegesParamEntity& XPrivilegesParamEntity::SetEntityId(const QString& id)
{
    SetColumnValue(entityId_, "entity_id", id);
    return *this;
}

XPrivilegesParamEntity& XPrivilegesParamEntity::SetSort(int sort)
{
    SetColumnValue(sort_, "sort", sort);
    return *this;
}

XPrivilegesParamEntity& XPrivilegesParamEntity::SetSizeEvery(double size)
{
    SetColumnValue(sizeEvery_, "size_every", size);
    return *this;
}

XPrivilegesParamEntity& XPrivilegesParamEntity::SetSizeMonty(double size)
{
    SetColumnValue(sizeMonty_, "size_monty", size);
    return *this;
}

void XPrivilegesParamEntity::SetEntity(qav::core::XBaseEntity* entity)
{
    // Handing in the entity that is already held must change nothing; without this return it would
    // be deleted and then kept as a dangling pointer.
    if (entity == entity_)
        return;
    // Only the loaded object is exchanged. The "entity_id" column is not derived from it, so a
    // caller that changes the entity sets the id separately.
    delete entity_;
    entity_ = entity;
}

bool XPrivilegesParamEntity::Save(XInfo& info)
{
    return qav::service::basics::XPrivilegesParamService::GetService().Save(this, false, info);
}

// The per-approval limit is tested first, and an exceeded one ends the check before the monthly
// limit is looked at. With limits of 500 per approval and 1000 per month, an amount of 400 after
// 700 this month passes the first test but fails the second, because 1100 is above 1000.
void XPrivilegesParamEntity::IsInAuth(double amount, double monthAmount, XInfo& info)
{
    info.Append(QStringLiteral("本次金额(") + Number(amount) + QLatin1Char(')'));
    // Zero is not negative, so it counts as a limit. An amount equal to the limit still passes,
    // since only a larger one takes the next branch.
    if (sizeEvery_ < 0) {
        info.Append(QStringLiteral("在每次范围内(不限制)"));
    } else if (amount > sizeEvery_) {
        info.Append(QStringLiteral("超出每次范围(") + Number(sizeEvery_) + QLatin1Char(')'));
        info.SetWarning();
        info.SetIsFunResult(false);
        return;
    } else {
        info.Append(QStringLiteral("在每次范围内(") + Number(sizeEvery_) + QLatin1Char(')'));
    }
    // The monthly test includes the amount being approved now, so `monthAmount` must not already
    // contain it or it would be counted twice.
    const double total = amount + monthAmount;
    if (sizeMonty_ < 0) {
        info.Append(QStringLiteral(",并且在每月范围内(不限制)"));
    } else if (sizeMonty_ < total) {
        info.Append(QStringLiteral(",但累计金额(") + Number(total) + QStringLiteral(")超出每月范围(") + Number(sizeMonty_)
                    + QLatin1Char(')'));
        info.SetWarning();
        info.SetIsFunResult(false);
        return;
    } else {
        info.Append(QStringLiteral(",并且累计金额(") + Number(total) + QStringLiteral(")在每月范围内(")
                    + Number(sizeMonty_) + QLatin1Char(')'));
    }
    // Reached only when neither limit was exceeded; it replaces whatever function result `info`
    // arrived with.
    info.SetIsFunResult(true);
}

bool XPrivilegesParamEntity::IsPriorityGT(const XUsersEntity* user1, const XPrivilegesParamEntity* param1,
                                          const XUsersEntity* user2, const XPrivilegesParamEntity* param2)
{
    // The users matter only when both parameters are missing. Once one side has a parameter, the
    // decision rests on the parameters alone.
    if (!param1) {
        if (param2)
            return false;
        // Without parameters the earlier-created user ranks first; a missing user ranks last.
        if (!user1 || !user2)
            return user1 != nullptr;
        // Equal creation times give false in both directions, so neither user ranks before the
        // other.
        return user1->GetCreatetime().toMSecsSinceEpoch() < user2->GetCreatetime().toMSecsSinceEpoch();
    }
    if (!param2)
        return true;
    if (param1->sort_ != param2->sort_)
        return param1->sort_ < param2->sort_;
    // Limits that differ only by floating-point rounding, such as 0.1 + 0.2 against 0.3, count as
    // equal here and let the next criterion decide.
    if (!SameLimit(param1->sizeMonty_, param2->sizeMonty_))
        return param1->sizeMonty_ < param2->sizeMonty_;
    if (!SameLimit(param1->sizeEvery_, param2->sizeEvery_))
        return param1->sizeEvery_ < param2->sizeEvery_;
    // The id is the last tie-break. It gives false when a parameter is compared with itself, as a
    // sort comparison requires.
    return param1->GetId() < param2->GetId();
}

} // namespace qav::entity::basics
