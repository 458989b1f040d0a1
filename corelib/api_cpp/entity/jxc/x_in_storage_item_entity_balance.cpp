// The stock that moves through a batch: issues, returns, exchanges, placements and what remains.
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::jxc {

namespace {
typedef XInStorageItemEntity::Unit Unit;

const Unit* UnitById(const QList<Unit*>& units, const QString& id)
{
    for (const Unit* unit : units) {
        if (unit && unit->GetId() == id)
            return unit;
    }
    return nullptr;
}

// Which returns-and-exchanges lines a sum takes: sealed returns, or open exchanges. A line without
// its document cannot be judged: it is taken once, as returned, so the stock is never overstated.
enum class ReKind { Returns, Exchanges };

bool Counts(const XReturnsExchangesItemEntity* line, ReKind kind)
{
    const XReturnsExchangesEntity* document = line->GetReturnsExchangesEntity();
    if (!document) {
        if (kind == ReKind::Returns)
            X_LOG_WARNING << QStringLiteral("退换货明细缺少退换货单，按已退货计：") + line->GetId();
        return kind == ReKind::Returns;
    }
    const bool sealed = document->GetIsSealed();
    if (kind == ReKind::Returns)
        return document->GetType() == qav::core::XREIE_Returns && sealed;
    return document->GetType() == qav::core::XREIE_Exchanges && !sealed;
}

double ReSum(const QList<XReturnsExchangesItemEntity*>& lines, const QList<Unit*>& units, ReKind kind)
{
    double total = 0.0;
    for (const XReturnsExchangesItemEntity* line : lines) {
        if (line && Counts(line, kind))
            total += line->GetUnitAmound(UnitById(units, line->GetUnitId()));
    }
    return total;
}
} // namespace

double XInStorageItemEntity::GetWarehouseAmound() const
{
    double total = 0.0;
    for (const XWarehouseLocationEntity* location : locations_)
        total += location->GetAmound();
    return total;
}

double XInStorageItemEntity::GetWlAmoundByUnit(const QList<Unit*>& units) const
{
    double total = 0.0;
    for (const XWarehouseLocationEntity* location : locations_)
        total += location->GetAmoundByUnit(units);
    return total;
}

double XInStorageItemEntity::GetAmoundByOutStorage(const QList<Unit*>& units) const
{
    double total = 0.0;
    for (const XOutStorageItemEntity* line : outItems_) {
        if (!line)
            continue;
        // An issue whose document is not loaded is taken as issued: stock is never overstated.
        if (!line->GetOutStorageEntity())
            X_LOG_WARNING << QStringLiteral("出库明细缺少出库单，按已出库计：") + line->GetId();
        else if (line->GetOutStorageEntity()->GetIsEdit())
            continue;
        total += line->GetUnitOutStorageAmound(UnitById(units, line->GetUnitId()));
    }
    return total;
}

// A till sale is an approved order whose lines name the batch they took the goods from; returned
// and exchanged lines went back and do not count. This is the sale that the enterprise's stock
// figures take off a material, so the batch and the material agree.
double XInStorageItemEntity::GetAmoundBySale(const QList<Unit*>& units) const
{
    double total = 0.0;
    for (const XJxcOrderItemEntity* line : soldItems_) {
        if (!line || line->GetReturnsExchanges() != 0)
            continue;
        if (!line->GetJxcOrderEntity())
            X_LOG_WARNING << QStringLiteral("订单明细缺少订单，按已售出计：") + line->GetId();
        else if (line->GetJxcOrderEntity()->GetProcessStatus() != 3)
            continue;
        total += line->GetAmoundByUnit(units);
    }
    return total;
}

double XInStorageItemEntity::GetAmoundGoneOut(const QList<Unit*>& units) const
{
    return GetAmoundByOutStorage(units) + GetAmoundBySale(units);
}

double XInStorageItemEntity::GetUnitReturnsAmound(const QList<Unit*>& units) const
{
    return ReSum(reItems_, units, ReKind::Returns);
}

double XInStorageItemEntity::GetUnitExchangesAmound(const QList<Unit*>& units) const
{
    return ReSum(reItems_, units, ReKind::Exchanges);
}

double XInStorageItemEntity::GetUnitStorageAmound(const QList<Unit*>& units) const
{
    const double received = GetAmoundByUnit(UnitById(units, unitId_));
    const double remaining = received - GetAmoundGoneOut(units) - GetUnitReturnsAmound(units)
        - GetUnitExchangesAmound(units);
    if (remaining < -1e-9)
        X_LOG_WARNING << QStringLiteral("库存为负数：入库明细=") + GetId() + QStringLiteral(" 剩余=")
                + QString::number(remaining);
    return remaining;
}

double XInStorageItemEntity::GetRemainingAmound(const QList<Unit*>& units) const
{
    if (type_ == qav::core::XISIE_SemiFinished)
        return amound_ - GetAmoundByOutStorage({});
    return GetUnitStorageAmound(units);
}

// Goods bought on a cost application are worth what was written off for them; until the
// application is written off (its written-off money is still 0) the batch's own purchase price,
// else the price applied for, stands in, so that stock received and issued in a period is never
// worth nothing. Goods received without an application have only the batch's purchase price.
bool XInStorageItemEntity::GetStockValuation(const QHash<QString, XApplyCostItemEntity*>& costLines,
                                             const QHash<QString, qav::entity::material::XMaterialEntity*>& materials,
                                             const qav::entity::material::XMaterialEntity*& material,
                                             double& unitCost) const
{
    return GetStockValuation(type_ == qav::core::XISIE_ApplyCost ? costLines.value(applyCostItemId_, nullptr) : nullptr,
                             materials, material, unitCost);
}

bool XInStorageItemEntity::GetStockValuation(const XApplyCostItemEntity* cost,
                                             const QHash<QString, qav::entity::material::XMaterialEntity*>& materials,
                                             const qav::entity::material::XMaterialEntity*& material,
                                             double& unitCost) const
{
    const QString* materialId = nullptr;
    if (type_ == qav::core::XISIE_ApplyCost) {
        if (!cost)
            return false;
        materialId = &cost->GetMaterialId();
    } else if (type_ == qav::core::XISIE_Other) {
        cost = nullptr;
        materialId = &materialId_;
    } else {
        return false;
    }
    material = materials.value(*materialId, nullptr);
    if (!material)
        return false;
    const QList<Unit*>& units = material->GetMaterialExtendUnitList();
    const Unit* own = UnitById(units, unitId_);
    const double purchase = purchaseUnitPriceInt64_ < 0
        ? -1.0
        : double(qint64(double(purchaseUnitPriceInt64_) / (own && own->GetConversionRate() > 0 ? own->GetConversionRate() : 1.0)));
    if (cost) {
        const Unit* costUnit = UnitById(units, cost->GetUnitId());
        const qint64 writtenOff = cost->GetUnitWriteOff(costUnit);
        unitCost = writtenOff > 0 ? double(writtenOff) : purchase >= 0 ? purchase : double(cost->GetUnitMoney(costUnit));
        return true;
    }
    if (purchase < 0)
        return false;
    unitCost = purchase;
    return true;
}

QString XInStorageItemEntity::GetWarehouseInfo() const
{
    QString text;
    for (const XWarehouseLocationEntity* location : locations_) {
        if (const XStorageEntity* storage = location->GetStorageEntity())
            text += storage->GetName() + QLatin1Char('-');
        if (const XShelfEntity* shelf = location->GetShelfEntity())
            text += shelf->GetName() + QLatin1Char('-');
        text += qav::core::XFormatTool::FormatDouble(location->GetAmound(), 2);
    }
    return text;
}

} // namespace qav::entity::jxc
