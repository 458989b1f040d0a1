// The stock that moves through a batch: issues, returns, exchanges, placements and what remains.
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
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
    const double remaining = received - GetAmoundByOutStorage(units) - GetUnitReturnsAmound(units)
        - GetUnitExchangesAmound(units);
    if (remaining < -1e-9)
        X_LOG_WARNING << QStringLiteral("库存为负数：入库明细=") + GetId() + QStringLiteral(" 剩余=")
                + QString::number(remaining);
    return remaining;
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
