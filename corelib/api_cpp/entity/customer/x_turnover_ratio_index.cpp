// Inventory turnover ratios of many periods and materials over one reading of the enterprise's stock.
#include "api_cpp/entity/customer/x_turnover_ratio_index.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/tool/x_datetime_tool.h"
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
    for (const auto* application : enterprise.GetApplyCostList())
        for (XApplyCostItemEntity* line : application->GetItemList())
            if (!costLines.contains(line->GetId()))
                costLines.insert(line->GetId(), line);
    const QHash<QString, XMaterialEntity*> materials = FirstById(enterprise.GetMaterialList());
    QHash<QString, const XInStorageItemEntity*> inLines;
    for (const XInStorageEntity* document : enterprise.GetInStorageList())
        for (const XInStorageItemEntity* line : document->GetItemList())
            if (!inLines.contains(line->GetId()))
                inLines.insert(line->GetId(), line);

    // The material and price a cost-application stock-in line is valued with, as the enterprise values it.
    struct Valued
    {
        QString materialId;
        const XMaterialEntity* material = nullptr;
        double price = 0;
    };
    auto value = [&](const XInStorageItemEntity* line, Valued& out) {
        if (line->GetType() != 0)
            return false;
        const XApplyCostItemEntity* cost = costLines.value(line->GetApplyCostItemId());
        if (!cost)
            return false;
        out.material = materials.value(cost->GetMaterialId());
        if (!out.material)
            return false;
        out.materialId = cost->GetMaterialId();
        const auto& units = out.material->GetMaterialExtendUnitList();
        out.price = double(cost->GetUnitWriteOff(UnitById(units, cost->GetUnitId())));
        return true;
    };

    // Passed issues by the stock-in line they draw on, in document and line order.
    QHash<QString, QVector<const XOutStorageItemEntity*>> issuesByLine;
    QHash<const XOutStorageItemEntity*, qint64> issueTimes;
    for (const XOutStorageEntity* document : enterprise.GetOutStorageList()) {
        if (!document || document->GetProcessStatus() != 3)
            continue;
        const qint64 time = document->GetSubmitTime().toMSecsSinceEpoch();
        for (const XOutStorageItemEntity* issue : document->GetItemList()) {
            issuesByLine[issue->GetInStorageItemId()].append(issue);
            issueTimes.insert(issue, time);
            const XInStorageItemEntity* line = inLines.value(issue->GetInStorageItemId());
            if (!line) {
                unknownIssueTimes_.append(time);
                continue;
            }
            Valued valued;
            if (!value(line, valued))
                continue;
            const Outbound outbound{time, IssueInBase(issue, valued.material->GetMaterialExtendUnitList()) * valued.price};
            outboundByMaterial_[valued.materialId].append(outbound);
            outboundAll_.append(outbound);
        }
    }
    std::sort(unknownIssueTimes_.begin(), unknownIssueTimes_.end());

    for (const XInStorageEntity* document : enterprise.GetInStorageList()) {
        if (document->GetProcessStatus() != 3)
            continue;
        const qint64 time = document->GetSubmitTime().toMSecsSinceEpoch();
        for (const XInStorageItemEntity* line : document->GetItemList()) {
            Valued valued;
            if (!value(line, valued))
                continue;
            const auto& units = valued.material->GetMaterialExtendUnitList();
            Stocked stocked{time, line->GetAmoundByUnit(UnitById(units, line->GetUnitId())), valued.price, {}};
            for (const XOutStorageItemEntity* issue : issuesByLine.value(line->GetId()))
                stocked.issues.append({issueTimes.value(issue), IssueInBase(issue, units)});
            stockedByMaterial_[valued.materialId].append(stocked);
            stockedAll_.append(stocked);
        }
    }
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
