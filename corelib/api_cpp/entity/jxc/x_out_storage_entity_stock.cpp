// Whether a goods issue takes no more from any batch than the batch has left.
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QHash>

namespace qav::entity::jxc {

namespace {
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;
using qav::entity::material::XMaterialTypeEntity;

// Tests the lines of a stock-out document against two limits: the money total they may reach and
// the stock their batches have left. Both checks turn amounts into base units first, so that lines
// in different units can be added up. The stock check sums per batch, then compares each batch
// once and words a warning with the help of the naming functions. A batch's material is found by
// its type, through the cost-application line or the batch's own material id; other types, such as
// semi-finished goods, give null.
const XMaterialEntity* MaterialOf(const XInStorageItemEntity* batch, const QList<XMaterialEntity*>& materials)
{
    QString id;
    if (batch->GetTypeToEnum() == qav::core::XISIE_ApplyCost)
        id = batch->GetApplyCostItemEntity() ? batch->GetApplyCostItemEntity()->GetMaterialId() : QString();
    else if (batch->GetTypeToEnum() == qav::core::XISIE_Other)
        id = batch->GetMaterialId();
    for (const XMaterialEntity* material : materials)
        if (material && !id.isEmpty() && material->GetId() == id)
            return material;
    return nullptr;
}

// What the user knows the goods by: the material's title, or the semi-finished good's name.
QString GoodsName(const XInStorageItemEntity* batch, const XMaterialEntity* material)
{
    if (material) {
        qav::core::XInfo title;
        const_cast<XMaterialEntity*>(material)->ToTitle(title);
        return title.GetInfo();
    }
    // Without a material the name is looked up through the process drawing. If the drawing or the
    // good is not there, the batch id stands in, so the warning still names something.
    const auto* drawing = batch->GetProcessDrawEntity();
    const auto* good = drawing ? drawing->GetSemiFinishedEntity(batch->GetSemiFinishedId()) : nullptr;
    return good ? good->GetName() : batch->GetId();
}

// The batch as the stock lists show it: its kind, the cost-application line it received, and the
// time its receipt was submitted.
QString BatchName(const XInStorageItemEntity* batch)
{
    QString name = batch->GetTypeTitle();
    if (const auto* line = batch->GetApplyCostItemEntity(); line && batch->GetTypeToEnum() == qav::core::XISIE_ApplyCost)
        name += QLatin1Char(' ') + line->GetNumberByAc();
    // A receipt that is not loaded or has no submit time adds nothing, so the null marker is not
    // printed as if it were a real time.
    if (const auto* receipt = batch->GetInStorageEntity(); receipt && receipt->GetSubmitTime() != qav::core::NULL_DATETIME)
        name += QLatin1Char(' ') + receipt->GetSubmitTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return name;
}
} // namespace

// Tries out an edit without storing it: `line` counts with the given amount and unit, the other
// lines with their own values. The total covers the whole document, so a small change can be
// refused because of what the other lines already add.
bool XOutStorageEntity::AcceptsLineMoney(const XOutStorageItemEntity* line, double amount, const QString& unitId,
                                         const QList<XMaterialEntity*>& materials) const
{
    QHash<QString, XMaterialEntity*> byId;
    for (XMaterialEntity* material : materials) {
        if (material && !byId.contains(material->GetId()))
            byId.insert(material->GetId(), material);
    }
    qint64 sum = 0;
    for (const XOutStorageItemEntity* item : items_) {
        const XInStorageItemEntity* batch = item ? item->GetInStorageItemEntity() : nullptr;
        const XMaterialEntity* material = nullptr;
        double price = 0;
        // Deleted lines are left out, except the one being edited. The batch must be tested before
        // its valuation is asked for, and the valuation fills the material and price used below; a
        // line without one adds nothing to the total.
        if (!batch || (item != line && item->GetIsDelEntityState())
            || !batch->GetStockValuation(batch->GetApplyCostItemEntity(), byId, material, price))
            continue;
        const bool changed = item == line;
        const QString& unit = changed ? unitId : item->GetUnitId();
        const double count = changed ? amount : item->GetAmound();
        // Stays 0 when the material has no extension unit with this id, so such a line adds no
        // money. With a conversion rate of 12, an amount of 3 becomes 36 base units, and a price
        // of 2.5 then makes a product of 90.
        double base = 0.0;
        if (unit == qav::core::NULL_STRING) {
            base = count;
        } else {
            for (const XMaterialExtendUnitEntity* extend : material->GetMaterialExtendUnitList()) {
                if (extend && extend->GetId() == unit) {
                    base = count * extend->GetConversionRate();
                    break;
                }
            }
        }
        // The running total goes in and comes out through `sum`, so each line is tested on top of
        // those before it.
        if (!qav::core::XFormatTool::AddMoneyProduct(sum, base, price, sum))
            return false;
    }
    return true;
}

bool XOutStorageEntity::GetIsWithinStock(const QList<XMaterialEntity*>& materials,
                                         const QList<XMaterialTypeEntity*>& types, qav::core::XInfo& info) const
{
    // The document's own lines are not yet among the batches' issues (it is still editable), so each
    // batch's remaining is what this document may take, summed over its lines of that batch.
    QList<const XInStorageItemEntity*> batches;
    // Keyed by batch id and not by pointer, because each line owns its own copy of the batch.
    // `batches` keeps the first copy met for each id, which also sets the order of the warnings.
    QHash<QString, double> taken;
    for (const XOutStorageItemEntity* line : items_) {
        const XInStorageItemEntity* batch = line->GetInStorageItemEntity();
        if (!batch || line->GetIsDelEntityState())
            continue;
        const XMaterialEntity* material = MaterialOf(batch, materials);
        // A semi-finished batch has no material and so no unit here; its lines count only when
        // they are in the base unit.
        const XMaterialExtendUnitEntity* unit = material ? material->GetMaterialExtendUnit(line->GetUnitId()) : nullptr;
        // Must come before the addition below, since operator[] inserts the key and the batch
        // would then never be listed.
        if (!taken.contains(batch->GetId()))
            batches << batch;
        // Two lines on one batch, 2 in a unit of rate 12 and 5 in the base unit, give 24 + 5 = 29.
        taken[batch->GetId()] += line->GetUnitOutStorageAmound(unit);
    }
    bool within = true;
    for (const XInStorageItemEntity* batch : qAsConst(batches)) {
        const XMaterialEntity* material = MaterialOf(batch, materials);
        const bool goods = batch->GetTypeToEnum() != qav::core::XISIE_SemiFinished;
        if (goods && !material)
            continue; // a batch whose goods are unknown has no units to count in
        const double remaining = batch->GetRemainingAmound(goods ? material->GetMaterialExtendUnitList()
                                                                 : QList<XMaterialExtendUnitEntity*>());
        const double amount = taken.value(batch->GetId());
        // The small tolerance absorbs floating-point rounding: three lines of 0.1 add up to
        // slightly more than 0.3 and must still fit a remaining 0.3.
        if (amount <= remaining + 1e-9)
            continue;
        const XMaterialTypeEntity* type = nullptr;
        // `goods` is tested before the material is used, because the material is null for a
        // semi-finished batch. Without a matching type the warning shows its numbers with no unit.
        for (const XMaterialTypeEntity* candidate : types)
            if (goods && candidate && candidate->GetId() == material->GetTypeId())
                type = candidate;
        const QString unit = type ? QStringLiteral("(") + type->GetBaseUnit() + QStringLiteral(")") : QString();
        // `within` is still true at the first message, so line breaks fall only between messages.
        if (!within)
            info.AppendWrap();
        info.Append(QStringLiteral("出库物品[") + GoodsName(batch, material) + QStringLiteral("]的入库批次[")
                    + BatchName(batch) + QStringLiteral("]剩余") + qav::core::XFormatTool::FormatDouble(remaining, 2)
                    + unit + QStringLiteral("，出库数量") + qav::core::XFormatTool::FormatDouble(amount, 2) + unit
                    + QStringLiteral("超出剩余"));
        within = false;
    }
    // The loop does not stop at the first excess, so the warning mark is set once, after all
    // messages are in.
    if (!within)
        info.SetWarning();
    return within;
}

} // namespace qav::entity::jxc
