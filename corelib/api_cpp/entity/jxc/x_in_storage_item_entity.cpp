// A stock-in line: one batch of goods that later issues draw on.
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::jxc {

XInStorageItemEntity::XInStorageItemEntity() { SetEntityName(1071); }

XInStorageItemEntity::XInStorageItemEntity(const XInStorageItemEntity& other)
    : XBaseEntity(other), inStorageId_(other.inStorageId_), materialId_(other.materialId_),
      semiFinishedId_(other.semiFinishedId_), amound_(other.amound_), unitId_(other.unitId_),
      applyCostItemId_(other.applyCostItemId_), storageId_(other.storageId_), type_(other.type_),
      processDrawId_(other.processDrawId_),
      applyCostItem_(other.applyCostItem_ ? other.applyCostItem_->Clone() : nullptr),
      suggestedRetailPriceInt64_(other.suggestedRetailPriceInt64_)
{
    for (XOutStorageItemEntity* item : other.outItems_)
        outItems_.append(item->Clone());
    for (XWarehouseLocationEntity* location : other.locations_)
        locations_.append(location->Clone());
}

XInStorageItemEntity::~XInStorageItemEntity()
{
    qDeleteAll(outItems_);
    qDeleteAll(locations_);
    delete applyCostItem_;
}

X_COLUMN_SETTER(XInStorageItemEntity, SetSuggestedRetailPriceInt64, qint64, suggestedRetailPriceInt64_,
                "suggested_retail_price_int64")

void XInStorageItemEntity::AppendWl(XWarehouseLocationEntity* location)
{
    if (location && !locations_.contains(location))
        locations_.append(location);
}

XInStorageItemEntity& XInStorageItemEntity::SetInStorageId(const QString& value)
{
    SetColumnValue(inStorageId_, "in_storage_id", value);
    return *this;
}

XInStorageItemEntity& XInStorageItemEntity::SetMaterialId(const QString& value)
{
    SetColumnValue(materialId_, "material_id", value);
    return *this;
}

XInStorageItemEntity& XInStorageItemEntity::SetSemiFinishedId(const QString& value)
{
    SetColumnValue(semiFinishedId_, "semi_finished_id", value);
    return *this;
}

XInStorageItemEntity& XInStorageItemEntity::SetAmound(double value)
{
    SetColumnValue(amound_, "amound", value);
    return *this;
}

XInStorageItemEntity& XInStorageItemEntity::SetUnitId(const QString& value)
{
    SetColumnValue(unitId_, "unit_id", value);
    return *this;
}

X_COLUMN_SETTER(XInStorageItemEntity, SetApplyCostItemId, const QString&, applyCostItemId_, "apply_cost_item_id")
X_COLUMN_SETTER(XInStorageItemEntity, SetStorageId, const QString&, storageId_, "storage_id")
X_COLUMN_SETTER(XInStorageItemEntity, SetType, int, type_, "type")
X_COLUMN_SETTER(XInStorageItemEntity, SetProcessDrawId, const QString&, processDrawId_, "process_draw_id")

void XInStorageItemEntity::SetApplyCostItemEntity(XApplyCostItemEntity* item)
{
    if (item == applyCostItem_)
        return;
    delete applyCostItem_;
    applyCostItem_ = item;
}

void XInStorageItemEntity::AppendOutStorageItem(XOutStorageItemEntity* item)
{
    if (item)
        outItems_.append(item);
}

double XInStorageItemEntity::GetAmoundByUnit(Unit* unit) const
{
    if (unitId_ == qav::core::NULL_STRING)
        return amound_;
    if (unit)
        return amound_ * unit->GetConversionRate();
    X_LOG_INFO << QStringLiteral("入库记录的扩展单位未找到：unitId=") + unitId_;
    return 0.0;
}

double XInStorageItemEntity::GetAmoundByOutStorage(const QList<Unit*>& units) const
{
    double total = 0.0;
    for (const XOutStorageItemEntity* item : outItems_) {
        if (item->GetOutStorageEntity() && item->GetOutStorageEntity()->GetIsEdit())
            continue;
        if (item->GetUnitId() == qav::core::NULL_STRING) {
            total += item->GetAmound();
            continue;
        }
        for (const Unit* unit : units) {
            if (unit->GetId() == item->GetUnitId()) {
                total += item->GetAmound() * unit->GetConversionRate();
                break;
            }
        }
    }
    return total;
}

int XInStorageItemEntity::GetUnitExchangesAmound(const QList<Unit*>& units) const
{
    Q_UNUSED(units);
    return 0;
}

int XInStorageItemEntity::GetUnitReturnsAmound(const QList<Unit*>& units) const
{
    Q_UNUSED(units);
    return 0;
}

} // namespace qav::entity::jxc
