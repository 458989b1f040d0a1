// A warehouse location: an amount of one stock batch placed in a storehouse, maybe on a shelf.
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"

namespace qav::entity::jxc {

// Places an amount of a stock batch in a storehouse by ids, with the shelf and unit starting at
// the null marker. The loaded storehouse, shelf, batch and materials are owned beside those ids,
// and setting one leaves the matching id alone, so a caller that moves a location must set both.
// The material list is no column; it is reached by name through the property lookup. Saving goes
// straight to the location service.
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

// The loaded objects and the materials are cloned, not shared, since both locations free what they
// hold when destroyed.
XWarehouseLocationEntity::XWarehouseLocationEntity(const XWarehouseLocationEntity& other)
    : XBaseEntity(other), inStorageItemId_(other.inStorageItemId_), storageId_(other.storageId_),
      shelfId_(other.shelfId_), amound_(other.amound_), unitId_(other.unitId_), isDisplay_(other.isDisplay_),
      posNumber_(other.posNumber_), storage_(other.storage_ ? other.storage_->Clone() : nullptr),
      shelf_(other.shelf_ ? other.shelf_->Clone() : nullptr),
      inStorageItem_(other.inStorageItem_ ? other.inStorageItem_->Clone() : nullptr),
      materials_(qav::core::CloneList(other.materials_))
{
}

XWarehouseLocationEntity::~XWarehouseLocationEntity()
{
    delete storage_;
    delete shelf_;
    delete inStorageItem_;
    qDeleteAll(materials_);
}

void XWarehouseLocationEntity::SetStorageEntity(XStorageEntity* storage)
{
    if (storage != storage_)
        delete storage_;
    storage_ = storage;
}

void XWarehouseLocationEntity::SetShelfEntity(XShelfEntity* shelf)
{
    if (shelf != shelf_)
        delete shelf_;
    shelf_ = shelf;
}

XWarehouseLocationEntity& XWarehouseLocationEntity::SetInStorageItemEntity(XInStorageItemEntity* batch)
{
    // The old batch is freed only if it differs from the new one, so pointers to it taken earlier
    // are invalid after a replacement.
    if (batch != inStorageItem_)
        delete inStorageItem_;
    inStorageItem_ = batch;
    return *this;
}

void XWarehouseLocationEntity::SetMaterialList(const QList<qav::entity::material::XMaterialEntity*>& materials)
{
    qav::core::ReplaceOwnedList(materials_, materials);
}

void XWarehouseLocationEntity::GetProperty(const QString& name, qav::core::XInfo& info)
{
    // The base lookup goes first and its answer stands; the material list is offered only when the
    // result flag is still false afterwards and the name matches exactly.
    XBaseEntity::GetProperty(name, info);
    if (info.GetIsFunResult() || name != QLatin1String("dsrMaterialList"))
        return;
    // A list of material pointers does not convert to a list of base pointers, so it is rebuilt
    // one by one. The pointers still belong to this location: a receiver must not free them or
    // keep them past a change of the list.
    QList<qav::core::XBaseEntity*> rows;
    for (auto* material : qAsConst(materials_))
        rows.append(material);
    info.AppendParam(QStringLiteral("value"), QVariant::fromValue(rows));
    // The flag is set once the value is in place, and an empty material list still counts as
    // found.
    info.SetIsFunResult(true);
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
    // An unmatched unit leaves the amount as it is, unlike a returns line, which counts 0. With an
    // amount of 4, a matching unit at rate 10 gives 40 and no match gives 4, without a log entry.
    return amound_;
}

bool XWarehouseLocationEntity::Save(qav::core::XInfo& info)
{
    return qav::service::jxc::XWarehouseLocationService::GetService().Save(this, false, info);
}

} // namespace qav::entity::jxc
