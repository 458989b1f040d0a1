// A line of a returns-and-exchanges document: an amount taken from one stock batch.
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"

namespace qav::entity::jxc {

XReturnsExchangesItemEntity::XReturnsExchangesItemEntity()
    : XReturnsExchangesItemEntity(qav::core::NULL_STRING, qav::core::NULL_STRING)
{
}

XReturnsExchangesItemEntity::XReturnsExchangesItemEntity(const QString& returnsExchangesId, const QString& inStorageItemId)
{
    SetReturnsExchangesId(returnsExchangesId);
    SetInStorageItemId(inStorageItemId);
    SetUnitId(qav::core::NULL_STRING);
}

X_COLUMN_SETTER(XReturnsExchangesItemEntity, SetReturnsExchangesId, const QString&, returnsExchangesId_,
                "returns_exchanges_id")
X_COLUMN_SETTER(XReturnsExchangesItemEntity, SetInStorageItemId, const QString&, inStorageItemId_, "in_storage_item_id")
X_COLUMN_SETTER(XReturnsExchangesItemEntity, SetAmound, double, amound_, "amound")
X_COLUMN_SETTER(XReturnsExchangesItemEntity, SetUnitId, const QString&, unitId_, "unit_id")
X_COLUMN_SETTER(XReturnsExchangesItemEntity, SetRemark, const QString&, remark_, "remark")

double XReturnsExchangesItemEntity::GetAmoundByUnit(
    const QList<qav::entity::material::XMaterialExtendUnitEntity*>& units) const
{
    for (const auto* unit : units) {
        if (unit && unit->GetId() == unitId_)
            return amound_ * unit->GetConversionRate();
    }
    return amound_;
}

bool XReturnsExchangesItemEntity::Save(qav::core::XInfo& info)
{
    return qav::service::jxc::XReturnsExchangesItemService::GetService().Save(this, false, info);
}

} // namespace qav::entity::jxc
