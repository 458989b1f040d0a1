// Inventory turnover ratios of many periods and materials over one reading of the enterprise's stock.
#include "api_cpp/entity/customer/x_turnover_ratio_index.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/other/x_local_time.h"
#include "api_cpp/tool/x_datetime_tool.h"
#include "api_cpp/thread/x_run_parts.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <algorithm>

namespace qav::entity::customer {

using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XInStorageEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::jxc::XOutStorageEntity;
using qav::entity::jxc::XOutStorageItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;

namespace {
const XMaterialExtendUnitEntity* UnitById(const QList<XMaterialExtendUnitEntity*>& units, const QString& id)
{
    for (const XMaterialExtendUnitEntity* unit : units)
        if (unit && unit->GetId() == id)
            return unit;
    return nullptr;
}

// An issue's amount in base units: as booked for the base unit, × its unit's rate, else 0.
double IssueInBase(const XOutStorageItemEntity* line, const QList<XMaterialExtendUnitEntity*>& units)
{
    if (line->GetUnitId() == qav::core::NULL_STRING)
        return line->GetAmound();
    const XMaterialExtendUnitEntity* unit = UnitById(units, line->GetUnitId());
    return unit ? line->GetAmound() * unit->GetConversionRate() : 0.0;
}

template <typename T> QHash<QString, T*> FirstById(const QList<T*>& list)
{
    QHash<QString, T*> index;
    index.reserve(list.size());
    for (T* item : list)
        if (item && !index.contains(item->GetId()))
            index.insert(item->GetId(), item);
    return index;
}
} // namespace

XTurnoverRatioIndex::XTurnoverRatioIndex(XEnterpriseEntity& enterprise)
{
    QHash<QString, XApplyCostItemEntity*> costLines;
    for (const auto* application : qAsConst(enterprise.GetApplyCostList()))
        for (XApplyCostItemEntity* line : application->GetItemList())
            if (!costLines.contains(line->GetId()))
                costLines.insert(line->GetId(), line);
    const QHash<QString, XMaterialEntity*> materials = FirstById(enterprise.GetMaterialList());

    // The material and the money per base unit a stock-in line is valued with, as the enterprise values it.
    struct Valued
    {
        const XMaterialEntity* material = nullptr;
        double price = 0;
    };
    auto value = [&](const XInStorageItemEntity* line, Valued& out) {
        return line->GetStockValuation(costLines, materials, out.material, out.price);
    };

    // Every stock-in line in document order with the slot of its id (the first line of an id
    // answers for the issues that name it, as a look-up by id finds it) and its valuation.
    struct InLine
    {
        const XInStorageItemEntity* line;
        int slot;
        bool passed;
        qint64 time;
        bool valued;
        Valued valuation;
    };
    QHash<QString, int> lineSlots;
    QVector<int> firstOfSlot; // index into inLines of the first line of each slot
    QVector<InLine> inLines;
    for (const XInStorageEntity* document : qAsConst(enterprise.GetInStorageList())) {
        const bool passed = document->GetProcessStatus() == 3;
        const qint64 time = passed ? qav::core::XLocalTime::ToMSecsSinceEpoch(document->GetSubmitTime()) : 0;
        for (const XInStorageItemEntity* line : document->GetItemList()) {
            auto slot = lineSlots.constFind(line->GetId());
            if (slot == lineSlots.constEnd()) {
                slot = lineSlots.insert(line->GetId(), lineSlots.size());
                firstOfSlot.append(inLines.size());
            }
            inLines.append(InLine{line, *slot, passed, time, false, {}});
        }
    }
    // The valuations only read the look-ups and the lines: worked in ranges on several threads.
    InLine* const entries = inLines.data();
    const int parts = qav::XPartCount(inLines.size(), 5000);
    qav::XRunParts(parts, [&](int part) {
        const int end = qav::XPartBegin(inLines.size(), part + 1, parts);
        for (int i = qav::XPartBegin(inLines.size(), part, parts); i < end; ++i)
            entries[i].valued = value(entries[i].line, entries[i].valuation);
    });
    // Grouped by the valued material (one material per id) and filed under its id at the end: one
    // id hashed per material, not one per line.
    QHash<const XMaterialEntity*, QVector<Outbound>> outboundOf;
    QHash<const XMaterialEntity*, QVector<Stocked>> stockedOf;

    // Passed issues by the slot of the stock-in line they draw on, in document and line order.
    // An issue line or a line sold at the till (an approved order's line naming its batch).
    struct Drawn
    {
        const XOutStorageItemEntity* issue;
        const qav::entity::jxc::XJxcOrderItemEntity* sale;
        qint64 time;
        double InBase(const QList<XMaterialExtendUnitEntity*>& units) const
        {
            return issue ? IssueInBase(issue, units) : sale->GetAmoundByUnit(units);
        }
    };
    QVector<int> drawnSlots;
    QVector<Drawn> drawnPending;
    for (const XOutStorageEntity* document : qAsConst(enterprise.GetOutStorageList())) {
        if (!document || document->GetProcessStatus() != 3)
            continue;
        const qint64 time = qav::core::XLocalTime::ToMSecsSinceEpoch(document->GetSubmitTime());
        for (const XOutStorageItemEntity* issue : document->GetItemList()) {
            const auto slot = lineSlots.constFind(issue->GetInStorageItemId());
            if (slot == lineSlots.constEnd()) {
                unknownIssueTimes_.append(time);
                continue;
            }
            drawnSlots.append(*slot);
            drawnPending.append({issue, nullptr, time});
            const InLine& line = inLines.at(firstOfSlot.at(*slot));
            if (!line.valued)
                continue;
            const Outbound outbound{
                time, IssueInBase(issue, line.valuation.material->GetMaterialExtendUnitList()) * line.valuation.price};
            outboundOf[line.valuation.material].append(outbound);
            outboundAll_.append(outbound);
        }
    }
    // Goods sold at the till leave their batch as an issue does; order lines without a batch are
    // shipped through issues and counted there.
    for (const qav::entity::jxc::XJxcOrderEntity* order : qAsConst(enterprise.GetJxcOrderList())) {
        if (!order || order->GetProcessStatus() != 3)
            continue;
        const qint64 time = qav::core::XLocalTime::ToMSecsSinceEpoch(order->GetSubmitTime());
        for (const qav::entity::jxc::XJxcOrderItemEntity* sale : order->GetItemList()) {
            if (sale->GetReturnsExchanges() != 0)
                continue;
            const auto slot = lineSlots.constFind(sale->GetInStorageItemId());
            if (slot == lineSlots.constEnd())
                continue;
            drawnSlots.append(*slot);
            drawnPending.append({nullptr, sale, time});
            const InLine& line = inLines.at(firstOfSlot.at(*slot));
            if (!line.valued)
                continue;
            const Outbound outbound{
                time, sale->GetAmoundByUnit(line.valuation.material->GetMaterialExtendUnitList()) * line.valuation.price};
            outboundOf[line.valuation.material].append(outbound);
            outboundAll_.append(outbound);
        }
    }
    std::sort(unknownIssueTimes_.begin(), unknownIssueTimes_.end());
    // The issues of each slot in one flat array: bounds[slot] .. bounds[slot + 1].
    QVector<int> bounds(lineSlots.size() + 1, 0);
    for (int slot : qAsConst(drawnSlots))
        ++bounds[slot + 1];
    for (int i = 0; i + 1 < bounds.size(); ++i)
        bounds[i + 1] += bounds[i];
    QVector<Drawn> drawn(drawnPending.size());
    {
        QVector<int> next(bounds);
        for (int i = 0; i < drawnPending.size(); ++i)
            drawn[next[drawnSlots[i]]++] = drawnPending[i];
    }

    for (const InLine& entry : qAsConst(inLines)) {
        if (!entry.passed || !entry.valued)
            continue;
        const auto& units = entry.valuation.material->GetMaterialExtendUnitList();
        Stocked stocked{entry.time, entry.line->GetAmoundByUnit(UnitById(units, entry.line->GetUnitId())),
                        entry.valuation.price, {}};
        stocked.issues.reserve(bounds[entry.slot + 1] - bounds[entry.slot]);
        for (int i = bounds[entry.slot]; i < bounds[entry.slot + 1]; ++i)
            stocked.issues.append({drawn[i].time, drawn[i].InBase(units)});
        stockedAll_.append(stocked);
        stockedOf[entry.valuation.material].append(std::move(stocked));
    }
    for (auto it = outboundOf.begin(); it != outboundOf.end(); ++it)
        outboundByMaterial_.insert(it.key()->GetId(), std::move(it.value()));
    for (auto it = stockedOf.begin(); it != stockedOf.end(); ++it)
        stockedByMaterial_.insert(it.key()->GetId(), std::move(it.value()));
}

qint64 XTurnoverRatioIndex::GetStockValue(const QString& materialId, const QDateTime& time) const
{
    const qint64 t = time.toMSecsSinceEpoch();
    const QVector<Stocked>& lines
        = materialId == qav::core::NULL_STRING ? stockedAll_ : stockedByMaterial_.value(materialId);
    qint64 value = 0;
    // The running value is cut to whole hundredths after every step, as the enterprise does.
    for (const Stocked& line : lines) {
        if (line.time >= t)
            continue;
        value = qint64(double(value) + line.amount * line.price);
        for (const Issue& issue : line.issues)
            if (issue.time < t)
                value = qint64(double(value) - issue.amount * line.price);
    }
    return value;
}

qint64 XTurnoverRatioIndex::GetOutboundCost(const QString& materialId, const QDateTime& begin, const QDateTime& end) const
{
    const qint64 b = begin.toMSecsSinceEpoch();
    const qint64 e = end.toMSecsSinceEpoch();
    // An issue of the period whose stock-in line is not loaded makes the enterprise answer 0.
    const auto unknown = std::lower_bound(unknownIssueTimes_.begin(), unknownIssueTimes_.end(), b);
    if (unknown != unknownIssueTimes_.end() && *unknown < e)
        return 0;
    const QVector<Outbound>& issues
        = materialId == qav::core::NULL_STRING ? outboundAll_ : outboundByMaterial_.value(materialId);
    qint64 cost = 0;
    for (const Outbound& issue : issues)
        if (issue.time >= b && issue.time < e)
            cost = qint64(issue.value + double(cost));
    return cost;
}

double XTurnoverRatioIndex::GetRatio(const QString& materialId, const QDateTime& begin, const QDateTime& end) const
{
    if (!(begin < end))
        return 0.0;
    const qint64 cost = GetOutboundCost(materialId, begin, end);
    const double average = double(GetStockValue(materialId, end) + GetStockValue(materialId, begin)) * 0.5;
    if (qav::core::XGeometricTool::GetDoubleEqual(average, 0, 2))
        return 0.0;
    return double(cost) / average;
}

double XTurnoverRatioIndex::GetRatioByYear(const QString& materialId, int year) const
{
    return GetRatio(materialId, qav::core::XDatetimeTool::GetOneDateTimeByYear(year),
                    qav::core::XDatetimeTool::GetOneDateTimeByYear(year + 1));
}

double XTurnoverRatioIndex::GetRatioByMonth(const QString& materialId, const QDateTime& time) const
{
    const QDateTime begin = qav::core::XDatetimeTool::GetOneDateTimeByMonth(time.date());
    return GetRatio(materialId, begin, begin.addMonths(1));
}

double XTurnoverRatioIndex::GetRatioByWeek(const QString& materialId, const QDateTime& time) const
{
    const QDateTime begin = qav::core::XDatetimeTool::GetOneDateTimeByWeek(time);
    return GetRatio(materialId, begin, begin.addDays(7));
}

} // namespace qav::entity::customer
