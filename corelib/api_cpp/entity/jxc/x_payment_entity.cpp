// A payment that settles a set of cost-application lines.
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_payment_service.h"

namespace qav::entity::jxc {

using qav::core::NULL_DATETIME;
using qav::core::NULL_STRING;

// Keeps a payment's columns and the lines it owns, and works out its money figures from those
// lines on each call, so no total is stored. Lines come in through the append and set methods and
// are deleted with the payment. The four money getters share one summing helper and differ in the
// per-line function they pass to it. Saving hands only the payment itself to its service, so
// changed lines have to be saved separately.
XPaymentEntity::XPaymentEntity() : XPaymentEntity(NULL_STRING) {}

XPaymentEntity::XPaymentEntity(const QString& enterpriseId)
{
    SetEntityName(1074);
    SetEnterpriseId(enterpriseId);
}

XPaymentEntity::XPaymentEntity(const XPaymentEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      remark_(other.remark_),
      submitTime_(other.submitTime_),
      isPaid_(other.isPaid_)
{
    // Both payments delete their lines on destruction, so sharing the pointers would free each
    // line twice.
    for (XApplyCostItemEntity* item : other.items_)
        items_.append(item->Clone());
}

XPaymentEntity::~XPaymentEntity() { qDeleteAll(items_); }

XPaymentEntity* XPaymentEntity::Clone() { return new XPaymentEntity(*this); }

bool XPaymentEntity::Save(qav::core::XInfo& info)
{
    return qav::service::jxc::XPaymentService::GetService().Save(this, false, info);
}

X_COLUMN_SETTER(XPaymentEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XPaymentEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XPaymentEntity, SetSubmitTime, const QDateTime&, submitTime_, "submit_time")
X_COLUMN_SETTER(XPaymentEntity, SetIsPaid, bool, isPaid_, "is_paid")

void XPaymentEntity::AppendApplyCostItem(XApplyCostItemEntity* item)
{
    // A line held twice would be deleted twice by the destructor, so a repeated append does
    // nothing.
    if (item && !items_.contains(item))
        items_.append(item);
}

void XPaymentEntity::SetApplyCostItemList(const QList<XApplyCostItemEntity*>& items)
{
    // A line in both lists survives: with A and B held and B and C given, A is deleted, B stays
    // valid and C is added. The deletion must come before the assignment, which drops the old
    // pointers.
    for (XApplyCostItemEntity* held : qAsConst(items_)) {
        if (!items.contains(held))
            delete held;
    }
    items_ = items;
}

void XPaymentEntity::RemoveAllApplyCostItem()
{
    qDeleteAll(items_);
    // qDeleteAll frees the objects but leaves their pointers in the list, so the list has to be
    // emptied too.
    items_.clear();
}

namespace {
// The lines' checked sum; 0 for a sum beyond 64 bits, never a wrapped one.
qint64 SumLines(const QList<XApplyCostItemEntity*>& items, const XApplyCostItemEntity::XMoneyOf& of)
{
    qint64 total = 0;
    return XApplyCostItemEntity::SumMoney(items, of, total) ? total : 0;
}
} // namespace

qint64 XPaymentEntity::GetApplyCostMoneyInt64() const { return SumLines(items_, XApplyCostItemEntity::LineMoneyOf); }

qint64 XPaymentEntity::GetPettyCashMoneyInt64() const
{
    // Money is zeroed first because the first two tests return true without setting it, so such
    // lines count as 0. With lines of 500 (not petty cash), 300 (petty cash without an id) and 200
    // (petty cash with an id), the sum is 200.
    return SumLines(items_, [](const XApplyCostItemEntity* item, qint64& money) {
        money = 0;
        return !item->GetIsPettyCash() || item->GetPettyCashId() == NULL_STRING || item->GetLineMoneyInt64(money);
    });
}

qint64 XPaymentEntity::GetSettlementMoneyInt64() const
{
    // This getter returns its amount directly, so the lambda adapts it to the out-parameter form
    // the helper takes.
    return SumLines(items_, [](const XApplyCostItemEntity* item, qint64& money) {
        money = item->GetSettlementMoneyInt64();
        return true;
    });
}

qint64 XPaymentEntity::GetWriteOffMoneyInt64() const
{
    return SumLines(items_, XApplyCostItemEntity::WriteOffMoneyOf);
}

// Both forms of "no time" count: the constructor leaves the submit time as a null QDateTime, while
// other code may set NULL_DATETIME.
bool XPaymentEntity::GetIsEdit() const { return submitTime_.isNull() || submitTime_ == NULL_DATETIME; }

} // namespace qav::entity::jxc
