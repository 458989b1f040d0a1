// A returns-and-exchanges document: goods taken back out of stock, returned or exchanged.
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_stock_amount_check.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::jxc {

// Manages a return or exchange document and the lines it owns, from editing through the submit
// check to saving. Money is worked out in one place, SumMoney, which serves both the document
// total and the test of an amount being typed, so the two follow the same rules. The materials are
// passed in by the caller and are not kept. The submit time decides whether the document is
// sealed, and GetIsSubmit refuses one that already is.
XReturnsExchangesEntity::XReturnsExchangesEntity()
    : XReturnsExchangesEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString())
{
}

XReturnsExchangesEntity::XReturnsExchangesEntity(const QString& enterpriseId, const QString& applyUsersId,
                                                 const QString& unused)
{
    Q_UNUSED(unused);
    SetEntityName(1382);
    SetEnterpriseId(enterpriseId);
    SetApplyUsersId(applyUsersId);
}

// The lines are cloned because each document deletes its own in the destructor.
XReturnsExchangesEntity::XReturnsExchangesEntity(const XReturnsExchangesEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), applyUsersId_(other.applyUsersId_),
      remark_(other.remark_), type_(other.type_), submitTime_(other.submitTime_),
      applyUsersName_(other.applyUsersName_), items_(qav::core::CloneList(other.items_))
{
}

XReturnsExchangesEntity::~XReturnsExchangesEntity() { qDeleteAll(items_); }

X_COLUMN_SETTER(XReturnsExchangesEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XReturnsExchangesEntity, SetApplyUsersId, const QString&, applyUsersId_, "apply_users_id")
X_COLUMN_SETTER(XReturnsExchangesEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XReturnsExchangesEntity, SetType, int, type_, "type")
X_COLUMN_SETTER(XReturnsExchangesEntity, SetSubmitTime, const QDateTime&, submitTime_, "submit_time")

void XReturnsExchangesEntity::AppendItem(XReturnsExchangesItemEntity* item)
{
    // A line entered twice would be deleted twice, so a pointer already in the list is ignored.
    if (item && !items_.contains(item))
        items_.append(item);
}

void XReturnsExchangesEntity::SetItemList(const QList<XReturnsExchangesItemEntity*>& items)
{
    qav::core::ReplaceOwnedList(items_, items);
}

bool XReturnsExchangesEntity::GetIsSealed() const
{
    // There are two forms of "not set": a null QDateTime and the NULL_DATETIME that a new document
    // starts with. Both must count as open.
    return !submitTime_.isNull() && submitTime_ != qav::core::NULL_DATETIME;
}

// The checks run from the document to its lines and stop at the first failure, so at most one
// problem is reported per call.
bool XReturnsExchangesEntity::GetIsSubmit(qav::core::XInfo& info) const
{
    if (GetIsSealed()) {
        info.Append(1093);
        return false;
    }
    if (items_.isEmpty()) {
        info.Append(10449);
        return false;
    }
    for (const XReturnsExchangesItemEntity* item : items_) {
        if (!GetIsAmountSubmittable(item->GetAmound(), info))
            return false;
    }
    return true;
}

// A type outside the two known values gives an empty text instead of an error.
QString XReturnsExchangesEntity::GetStrType() const
{
    switch (type_) {
    case qav::core::XREIE_Returns: return qav::core::XLanguage::Tr(1383);
    case qav::core::XREIE_Exchanges: return qav::core::XLanguage::Tr(1384);
    default: return QString();
    }
}

qint64 XReturnsExchangesEntity::GetTotalMoneyByApplyCost(
    const QList<qav::entity::material::XMaterialEntity*>& materials) const
{
    qint64 total = 0;
    // A null changed line never matches, since SumMoney skips null entries, so every counted line
    // uses its own stored amount and the 0.0 is not read.
    if (!SumMoney(items_, materials, nullptr, 0.0, qav::core::NULL_STRING, total)) {
        X_LOG_INFO << QStringLiteral("退换货金额超出范围，不计金额：") + GetId();
        return 0;
    }
    return total;
}

bool XReturnsExchangesEntity::AcceptsLineMoney(const QList<XReturnsExchangesItemEntity*>& lines,
                                               const XReturnsExchangesItemEntity* line, double amount,
                                               const QString& unitId,
                                               const QList<qav::entity::material::XMaterialEntity*>& materials)
{
    qint64 total = 0;
    // The total is compared only after SumMoney succeeds, because it is not filled in on failure.
    // The line is recognised by its pointer, so it must be the same object that is in the list,
    // not a copy.
    return SumMoney(lines, materials, line, amount, unitId, total)
        && total <= qav::core::XFormatTool::LINE_MONEY_TOP_HUNDREDTHS;
}

// Adds amount times price over the lines that come from cost applications. The amount is first
// converted to base units to suit a price per base unit: 3 of a unit with conversion rate 12 make
// 36, and at 250 hundredths that adds 9000.
bool XReturnsExchangesEntity::SumMoney(const QList<XReturnsExchangesItemEntity*>& lines,
                                       const QList<qav::entity::material::XMaterialEntity*>& materials,
                                       const XReturnsExchangesItemEntity* changed, double amount,
                                       const QString& unitId, qint64& total)
{
    using qav::entity::material::XMaterialExtendUnitEntity;
    // Gives null when no unit has the id, and the callers below have to allow for that.
    const auto unitById = [](const QList<XMaterialExtendUnitEntity*>& units, const QString& id) {
        for (XMaterialExtendUnitEntity* unit : units) {
            if (unit && unit->GetId() == id)
                return unit;
        }
        return static_cast<XMaterialExtendUnitEntity*>(nullptr);
    };
    qint64 sum = 0;
    for (const XReturnsExchangesItemEntity* item : lines) {
        if (!item)
            continue;
        const XInStorageItemEntity* batch = item->GetInStorageItemEntity();
        // Lines drawn from any other kind of batch add nothing and are passed over without a log
        // entry.
        if (!batch || batch->GetType() != qav::core::XISIE_ApplyCost)
            continue;
        const XApplyCostItemEntity* cost = batch->GetApplyCostItemEntity();
        qav::entity::material::XMaterialEntity* material = nullptr;
        for (auto* candidate : materials) {
            if (candidate && cost && candidate->GetId() == cost->GetMaterialId()) {
                material = candidate;
                break;
            }
        }
        // Missing data leaves out just this line and is logged; it does not make the sum fail.
        // False is kept for money out of range.
        if (!cost || !material) {
            X_LOG_INFO << QStringLiteral("退换货明细缺少费用申请明细或物品，不计金额：") + item->GetId();
            continue;
        }
        const auto& units = material->GetMaterialExtendUnitList();
        const double price = double(cost->GetUnitMoney(unitById(units, cost->GetUnitId())));
        double base = 0.0;
        // The changed line is priced with the proposed amount and unit instead of its stored ones,
        // so a value can be tested before it is set on the line.
        if (item != changed) {
            base = item->GetUnitAmound(unitById(units, item->GetUnitId()));
        } else if (unitId == qav::core::NULL_STRING) {
            // NULL_STRING as the unit means the amount is already in base units, so there is no
            // rate to apply.
            base = amount;
        } else if (const XMaterialExtendUnitEntity* unit = unitById(units, unitId)) {
            base = amount * unit->GetConversionRate();
        }
        // The running sum is both input and output. An early return here leaves the caller's total
        // as it was, since total is assigned only after the last line.
        if (!qav::core::XFormatTool::AddMoneyProduct(sum, base, price, sum))
            return false;
    }
    total = sum;
    return true;
}

bool XReturnsExchangesEntity::Save(qav::core::XInfo& info)
{
    // The lines are passed as the child list, with the column that ties them to this document.
    return XJxcDocumentSave::Save(qav::service::jxc::XReturnsExchangesService::GetService(), this,
                                  qav::service::jxc::XReturnsExchangesItemService::GetService(), items_,
                                  QStringLiteral("returns_exchanges_id"), info);
}

} // namespace qav::entity::jxc
