// An additional unit in which one material is bought or stocked (a box of 12, say).
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/material/x_material_extend_unit_service.h"

namespace qav::entity::material {

XMaterialExtendUnitEntity::XMaterialExtendUnitEntity() : XMaterialExtendUnitEntity(qav::core::NULL_STRING) {}

XMaterialExtendUnitEntity::XMaterialExtendUnitEntity(const QString& materialId)
{
    SetMaterialId(materialId);
    SetName(qav::core::XLanguage::Tr(45));
}

XMaterialExtendUnitEntity::XMaterialExtendUnitEntity(const XMaterialExtendUnitEntity& other)
    : XBaseEntity(other), materialId_(other.materialId_), conversionRate_(other.conversionRate_),
      remark_(other.remark_)
{
}

XMaterialExtendUnitEntity& XMaterialExtendUnitEntity::SetMaterialId(const QString& value)
{
    SetColumnValue(materialId_, "material_id", value);
    return *this;
}

XMaterialExtendUnitEntity& XMaterialExtendUnitEntity::SetConversionRate(double value)
{
    SetColumnValue(conversionRate_, "conversion_rate", value);
    return *this;
}

XMaterialExtendUnitEntity& XMaterialExtendUnitEntity::SetRemark(const QString& value)
{
    SetColumnValue(remark_, "remark", value);
    return *this;
}

bool XMaterialExtendUnitEntity::Save(qav::core::XInfo& info)
{
    qav::core::XTransactionGuard guard;
    if (!qav::service::material::XMaterialExtendUnitService::GetService().Save(this, false, info))
        return false;
    return !guard.GetIsActive() || guard.Commit(); // no transaction in network mode
}

} // namespace qav::entity::material
