// Money advanced to a user, covering a set of cost-application lines.
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_petty_cash_service.h"

namespace qav::entity::jxc {

// Keeps a petty-cash record's columns and the lines it owns, and sums their money on request. An
// ordinary save passes the record alone to its service. Saving a record in the deleted state first
// detaches its stored lines and then saves the record, both inside one unit of work. The line and
// written-off totals use the same checked sum with different per-line functions.
XPettyCashEntity::XPettyCashEntity() : XPettyCashEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XPettyCashEntity::XPettyCashEntity(const QString& enterpriseId, const QString& usersId, const QString& remark)
{
    SetEntityName(1149);
    SetEnterpriseId(enterpriseId);
    SetUsersId(usersId);
    SetRemark(remark);
    SetSubmitTime(qav::core::NULL_DATETIME);
}

XPettyCashEntity::XPettyCashEntity(const XPettyCashEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      usersId_(other.usersId_),
      remark_(other.remark_),
      submitTime_(other.submitTime_)
{
    // The copy gets lines of its own because each record deletes the lines it holds.
    for (XApplyCostItemEntity* item : other.itemList_)
        itemList_.append(item->Clone());
}

XPettyCashEntity::~XPettyCashEntity() { qDeleteAll(itemList_); }

XPettyCashEntity* XPettyCashEntity::Clone() { return new XPettyCashEntity(*this); }

bool XPettyCashEntity::Save(qav::core::XInfo& info)
{
    // State 3 marks the record for deletion; in any other state the stored lines are left alone.
    if (GetEntityState() != 3)
        return qav::service::jxc::XPettyCashService::GetService().Save(this, false, info);
    // A deleted record gives its lines free in the same unit, whether they are loaded or not:
    // else they would belong to a record that no longer exists and be offered nowhere.
    return XJxcDocumentSave::Run(info, [this](qav::core::XInfo& unit) {
        // The query selects by the stored petty_cash_id and not by the loaded list. If five stored
        // lines refer to this record and two are loaded, all five are updated. The loaded line
        // objects themselves are not changed here.
        qav::core::XQueryObject query;
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("petty_cash_id"), qav::core::XQPO_EQUAL, GetId(), true));
        // The lines are detached before the record is saved as deleted, and a failed update
        // returns false so that the record is not touched. Both steps report into the unit's own
        // info object.
        if (!qav::service::jxc::XApplyCostItemService::GetService().Update(
                {QStringLiteral("petty_cash_id")}, {QVariant(qav::core::NULL_STRING)}, query, false, unit))
            return false;
        return qav::service::jxc::XPettyCashService::GetService().Save(this, false, unit);
    });
}

qint64 XPettyCashEntity::GetMoneyInt64() const
{
    // 0 for a sum beyond 64 bits, never a wrapped one.
    qint64 total = 0;
    // The total is used only when the sum succeeds, so a result of 0 can mean no lines, lines
    // worth nothing, or a sum that does not fit.
    return XApplyCostItemEntity::SumMoney(itemList_, XApplyCostItemEntity::LineMoneyOf, total) ? total : 0;
}

qint64 XPettyCashEntity::GetMoneyInt64ByWo() const
{
    qint64 total = 0;
    // Follows the same rule as the full sum but counts what has been written off on each line.
    return XApplyCostItemEntity::SumMoney(itemList_, XApplyCostItemEntity::WriteOffMoneyOf, total) ? total : 0;
}

XPettyCashEntity& XPettyCashEntity::SetEnterpriseId(const QString& value)
{
    // The column name passed here matches the Q_PROPERTY name in the class, so a renamed column
    // must be changed in both places. The same holds for the setters below.
    SetColumnValue(enterpriseId_, "enterprise_id", value);
    return *this;
}

XPettyCashEntity& XPettyCashEntity::SetUsersId(const QString& value)
{
    SetColumnValue(usersId_, "users_id", value);
    return *this;
}

XPettyCashEntity& XPettyCashEntity::SetRemark(const QString& value)
{
    SetColumnValue(remark_, "remark", value);
    return *this;
}

XPettyCashEntity& XPettyCashEntity::SetSubmitTime(const QDateTime& value)
{
    SetColumnValue(submitTime_, "submit_time", value);
    return *this;
}

void XPettyCashEntity::SetItemList(const QList<XApplyCostItemEntity*>& list)
{
    qav::core::ReplaceOwnedList(itemList_, list);
}

} // namespace qav::entity::jxc
