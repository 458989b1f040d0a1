// A warehouse location: an amount of one stock batch placed in a storehouse, maybe on a shelf.
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"

namespace qav::entity::jxc {

XWarehouseLocationEntity::XWarehouseLocationEntity()
    : XWarehouseLocationEntity(qav::core::NULL_STRING, qav::core::NULL_STRING)
{
}

XWarehouseLocationEntity::XWarehouseLocationEntity(const QString& inStorageItemId, const QString& storageId)
{
    SetEntityName(1071);
    SetInStorageItemId(inStorageItemId);
    SetStorageId(storageId);
    SetShelfId(qav::core::NULL_STRING);
    SetUnitId(qav::core::NULL_STRING);
}

X_COLUMN_SETTER(XWarehouseLocationEntity, SetInStorageItemId, const QString&, inStorageItemId_, "in_storage_item_id")
X_COLUMN_SETTER(XWarehouseLocationEntity, SetStorageId, const QString&, storageId_, "storage_id")
X_COLUMN_SETTER(XWarehouseLocationEntity, SetShelfId, const QString&, shelfId_, "shelf_id")
X_COLUMN_SETTER(XWarehouseLocationEntity, SetAmound, double, amound_, "amound")
X_COLUMN_SETTER(XWarehouseLocationEntity, SetUnitId, const QString&, unitId_, "unit_id")
X_COLUMN_SETTER(XWarehouseLocationEntity, SetIsDisplay, bool, isDisplay_, "is_display")
X_COLUMN_SETTER(XWarehouseLocationEntity, SetPosNumber, const QString&, posNumber_, "pos_number")

double XWarehouseLocationEntity::GetAmoundByUnit(
    const QList<qav::entity::material::XMaterialExtendUnitEntity*>& units) const
{
    for (const auto* unit : units) {
        if (unit && unit->GetId() == unitId_)
            return amound_ * unit->GetConversionRate();
    }
    return amound_;
}

bool XWarehouseLocationEntity::Save(qav::core::XInfo& info)
{
    return qav::service::jxc::XWarehouseLocationService::GetService().Save(this, false, info);
}

} // namespace qav::entity::jxc
