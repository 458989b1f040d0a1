// Inventory turnover ratios of many periods and materials over one reading of the enterprise's stock.
#include "api_cpp/entity/customer/x_turnover_ratio_index.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_slot_groups.h"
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
#include "api_cpp/other/x_id_slots.h"
#include "api_cpp/other/x_local_time.h"
#include "api_cpp/thread/x_run_parts.h"
#include "api_cpp/tool/x_datetime_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <algorithm>
#include <vector>

namespace qav::entity::customer {

using qav::core::XFormatTool;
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

// Files the entries of consecutive ranges by material slot (each range's entries with the slots
// beside them), each material's entries range after range in entry order, and gathers all entries
// in the same order. The materials are filed in parts on several threads, each part taking its own
// materials' entries from every range; one more part gathers all of them.
template <typename Range, typename SlotsOf, typename EntriesOf, typename T>
void FileByMaterial(const std::vector<Range>& ranges, SlotsOf slotsOf, EntriesOf entriesOf,
                    QVector<QVector<T>>& byMaterial, QVector<T>& all)
{
    const int materials = byMaterial.size();
    QVector<T>* const materialAt = byMaterial.data();
    const int parts = qav::XPartCount(materials, 250);
    qav::XRunParts(parts + 1, [&](int part) {
        if (part == parts) {
            for (const Range& range : ranges)
                all << entriesOf(range);
            return;
        }
        const int begin = qav::XPartBegin(materials, part, parts);
        const int end = qav::XPartBegin(materials, part + 1, parts);
        for (const Range& range : ranges) {
            const QVector<int>& slotOf = slotsOf(range);
            const QVector<T>& entries = entriesOf(range);
            for (int i = 0; i < entries.size(); ++i) {
                const int slot = slotOf.at(i);
                if (slot >= begin && slot < end)
                    materialAt[slot].append(entries.at(i));
            }
        }
    });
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
    // The cost applications' lines by id, the first line of an id answering for it.
    QVector<const QString*> costLineIds;
    QVector<XApplyCostItemEntity*> givenCostLines;
    for (const auto* application : qAsConst(enterprise.GetApplyCostList()))
        for (XApplyCostItemEntity* line : application->GetItemList()) {
            costLineIds.append(&line->GetId());
            givenCostLines.append(line);
        }
    qav::core::XIdSlots costLineSlots;
    const QVector<int> costSlotOf = costLineSlots.Assign(costLineIds);
    QVector<const XApplyCostItemEntity*> costLines;
    costLines.reserve(costLineSlots.Size());
    for (int i = 0; i < costSlotOf.size(); ++i)
        if (costSlotOf.at(i) == costLines.size())
            costLines.append(givenCostLines.at(i));
    const QHash<QString, XMaterialEntity*> materials = FirstById(enterprise.GetMaterialList());
    // The materials a line can be valued with, by number: the lines are grouped by that number,
    // and one id is hashed per material at the end, not one per line.
    QVector<const XMaterialEntity*> valuedMaterials;
    QHash<const XMaterialEntity*, int> materialSlots;
    valuedMaterials.reserve(materials.size());
    materialSlots.reserve(materials.size());
    for (const XMaterialEntity* material : materials) {
        materialSlots.insert(material, valuedMaterials.size());
        valuedMaterials.append(material);
    }

    // The material and the money per base unit a stock-in line is valued with, as the enterprise values it.
    struct Valued
    {
        const XMaterialEntity* material = nullptr;
        int materialSlot = -1;
        double price = 0;
    };
    auto value = [&](const XInStorageItemEntity* line, Valued& out) {
        const XApplyCostItemEntity* cost = nullptr;
        if (line->GetType() == qav::core::XISIE_ApplyCost) {
            const int slot = costLineSlots.Find(line->GetApplyCostItemId());
            cost = slot < 0 ? nullptr : costLines.at(slot);
        }
        if (!line->GetStockValuation(cost, materials, out.material, out.price))
            return false;
        out.materialSlot = materialSlots.value(out.material, -1);
        return true;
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
    int lineCount = 0;
    for (const XInStorageEntity* document : qAsConst(enterprise.GetInStorageList()))
        lineCount += document->GetItemList().size();
    QVector<InLine> inLines(lineCount);
    QVector<const QString*> lineIds(lineCount);
    int filled = 0;
    for (const XInStorageEntity* document : qAsConst(enterprise.GetInStorageList())) {
        const bool passed = document->GetProcessStatus() == 3;
        const qint64 time = passed ? qav::core::XLocalTime::ToMSecsSinceEpoch(document->GetSubmitTime()) : 0;
        for (const XInStorageItemEntity* line : document->GetItemList()) {
            inLines[filled] = InLine{line, -1, passed, time, false, {}};
            lineIds[filled++] = &line->GetId();
        }
    }
    qav::core::XIdSlots lineSlots;
    const QVector<int> slotOf = lineSlots.Assign(lineIds);
    QVector<int> firstOfSlot; // index into inLines of the first line of each slot
    firstOfSlot.reserve(lineSlots.Size());
    for (int i = 0; i < inLines.size(); ++i) {
        inLines[i].slot = slotOf.at(i);
        // Slots are numbered in the order their ids first occur.
        if (slotOf.at(i) == firstOfSlot.size())
            firstOfSlot.append(i);
    }
    // The valuations only read the look-ups and the lines: worked in ranges on several threads.
    InLine* const entries = inLines.data();
    const InLine* const lines = entries;
    const int lineParts = qav::XPartCount(inLines.size(), 5000);
    qav::XRunParts(lineParts, [&](int part) {
        const int end = qav::XPartBegin(inLines.size(), part + 1, lineParts);
        for (int i = qav::XPartBegin(inLines.size(), part, lineParts); i < end; ++i)
            entries[i].valued = value(entries[i].line, entries[i].valuation);
    });

    // Passed issues and lines sold at the till (an approved order's line naming its batch) by the
    // slot of the stock-in line they draw on, and the outbound values of the valued ones. The
    // documents are filed in consecutive ranges on several threads (each range reads only its
    // documents and the finished look-ups); read range after range, issues first, they keep
    // document and line order.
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
    struct DrawnRange
    {
        XSlotGroups<Drawn> bySlot;
        QVector<int> outboundMaterials; // the material slot of each outbound value
        QVector<Outbound> outbound;
        QVector<qint64> unknownIssueTimes;
    };
    std::vector<DrawnRange> drawn;
    auto fileDocuments = [&](const auto& documents, const auto& fileLines) {
        const int count = qav::XPartCount(documents.size(), 1000);
        const size_t first = drawn.size();
        drawn.resize(first + size_t(count));
        qav::XRunParts(count, [&](int part) {
            DrawnRange& range = drawn[first + size_t(part)];
            const int end = qav::XPartBegin(documents.size(), part + 1, count);
            for (int i = qav::XPartBegin(documents.size(), part, count); i < end; ++i) {
                const auto* document = documents.at(i);
                if (document && document->GetProcessStatus() == 3)
                    fileLines(document, qav::core::XLocalTime::ToMSecsSinceEpoch(document->GetSubmitTime()), range);
            }
            range.bySlot.Finish(lineSlots.Size());
        });
    };
    // Files one drawing line on `slot` and, when that slot's stock-in line is valued, its value.
    auto file = [&](DrawnRange& range, int slot, const Drawn& line) {
        range.bySlot.Add(slot, line);
        const InLine& in = lines[firstOfSlot.at(slot)];
        if (!in.valued)
            return;
        range.outboundMaterials.append(in.valuation.materialSlot);
        range.outbound.append({line.time, line.InBase(in.valuation.material->GetMaterialExtendUnitList()) * in.valuation.price});
    };
    fileDocuments(enterprise.GetOutStorageList(), [&](const XOutStorageEntity* document, qint64 time, DrawnRange& range) {
        for (const XOutStorageItemEntity* issue : document->GetItemList()) {
            const int slot = lineSlots.Find(issue->GetInStorageItemId());
            if (slot < 0)
                range.unknownIssueTimes.append(time);
            else
                file(range, slot, {issue, nullptr, time});
        }
    });
    // Goods sold at the till leave their batch as an issue does; order lines without a batch are
    // shipped through issues and counted there.
    fileDocuments(enterprise.GetJxcOrderList(), [&](const qav::entity::jxc::XJxcOrderEntity* order, qint64 time,
                                                   DrawnRange& range) {
        for (const qav::entity::jxc::XJxcOrderItemEntity* sale : order->GetItemList()) {
            if (sale->GetReturnsExchanges() != 0)
                continue;
            const int slot = lineSlots.Find(sale->GetInStorageItemId());
            if (slot >= 0)
                file(range, slot, {nullptr, sale, time});
        }
    });
    QVector<QVector<Outbound>> outboundOf(valuedMaterials.size());
    FileByMaterial(drawn, [](const DrawnRange& range) -> const QVector<int>& { return range.outboundMaterials; },
                   [](const DrawnRange& range) -> const QVector<Outbound>& { return range.outbound; }, outboundOf,
                   outboundAll_);
    for (const DrawnRange& range : drawn)
        unknownIssueTimes_ << range.unknownIssueTimes;
    std::sort(unknownIssueTimes_.begin(), unknownIssueTimes_.end());

    // The passed, valued stock-in lines with the issues drawing on each, worked in ranges of lines
    // on several threads and filed by material range after range, in document and line order.
    struct StockedRange
    {
        QVector<int> materials;
        QVector<Stocked> stocked; // first issues counted within the range's own issues
        QVector<Issue> issues;
    };
    std::vector<StockedRange> stockedRanges(static_cast<size_t>(lineParts));
    qav::XRunParts(lineParts, [&](int part) {
        StockedRange& range = stockedRanges[size_t(part)];
        const int end = qav::XPartBegin(inLines.size(), part + 1, lineParts);
        for (int i = qav::XPartBegin(inLines.size(), part, lineParts); i < end; ++i) {
            const InLine& entry = lines[i];
            if (!entry.passed || !entry.valued)
                continue;
            const auto& units = entry.valuation.material->GetMaterialExtendUnitList();
            const int firstIssue = range.issues.size();
            for (const DrawnRange& drawnRange : drawn)
                for (const Drawn& line : drawnRange.bySlot.Of(entry.slot))
                    range.issues.append({line.time, line.InBase(units)});
            range.materials.append(entry.valuation.materialSlot);
            range.stocked.append({entry.time, entry.line->GetAmoundByUnit(UnitById(units, entry.line->GetUnitId())),
                                  entry.valuation.price, firstIssue, range.issues.size() - firstIssue});
        }
    });
    // The ranges' issues one after another; each stocked line's first issue moves by the issues of
    // the ranges before its own.
    int issueCount = 0;
    for (const StockedRange& range : stockedRanges)
        issueCount += range.issues.size();
    issues_.reserve(issueCount);
    for (StockedRange& range : stockedRanges) {
        const int offset = issues_.size();
        for (Stocked& stocked : range.stocked)
            stocked.firstIssue += offset;
        issues_ << range.issues;
        range.issues = QVector<Issue>();
    }
    QVector<QVector<Stocked>> stockedOf(valuedMaterials.size());
    FileByMaterial(stockedRanges, [](const StockedRange& range) -> const QVector<int>& { return range.materials; },
                   [](const StockedRange& range) -> const QVector<Stocked>& { return range.stocked; }, stockedOf,
                   stockedAll_);
    for (int m = 0; m < valuedMaterials.size(); ++m) {
        if (!outboundOf.at(m).isEmpty())
            outboundByMaterial_.insert(valuedMaterials.at(m)->GetId(), std::move(outboundOf[m]));
        if (!stockedOf.at(m).isEmpty())
            stockedByMaterial_.insert(valuedMaterials.at(m)->GetId(), std::move(stockedOf[m]));
    }
}

qint64 XTurnoverRatioIndex::GetStockValue(const QString& materialId, const QDateTime& time) const
{
    const qint64 t = time.toMSecsSinceEpoch();
    const QVector<Stocked>& lines
        = materialId == qav::core::NULL_STRING ? stockedAll_ : stockedByMaterial_.value(materialId);
    qint64 value = 0;
    // The running value is cut to whole hundredths after every step, as the enterprise does.
    // A value beyond 64 bits is no stock value (0), never a wrapped one.
    for (const Stocked& line : lines) {
        if (line.time >= t)
            continue;
        if (!XFormatTool::AddMoneyProduct(value, line.amount, line.price, value))
            return 0;
        const Issue* const issues = issues_.constData() + line.firstIssue;
        for (int i = 0; i < line.issueCount; ++i)
            if (issues[i].time < t && !XFormatTool::AddMoneyProduct(value, -issues[i].amount, line.price, value))
                return 0;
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
        if (issue.time >= b && issue.time < e && !XFormatTool::AddMoneyProduct(cost, 1.0, issue.value, cost))
            return 0;
    return cost;
}

double XTurnoverRatioIndex::GetRatio(const QString& materialId, const QDateTime& begin, const QDateTime& end) const
{
    if (!(begin < end))
        return 0.0;
    const qint64 cost = GetOutboundCost(materialId, begin, end);
    const qint64 atEnd = GetStockValue(materialId, end);
    const qint64 atBegin = GetStockValue(materialId, begin);
    qint64 both = 0;
    const double sum = XFormatTool::AddMoney(atEnd, atBegin, both) ? double(both) : double(atEnd) + double(atBegin);
    const double average = sum * 0.5;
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
