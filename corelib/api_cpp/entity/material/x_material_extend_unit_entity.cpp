// An additional unit in which one material is bought or stocked (a box of 12, say).
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_cpp/service/material/x_material_extend_unit_service.h"
#include "api_h/service/x_result.h"

namespace qav::entity::material {

namespace {
// Whether any record of the service's kind counts in the unit; a failed read counts as "in use",
// so a unit is never deleted on a guess.
template <typename T> bool UsedBy(qav::core::XBaseService<T>& service, const QString& unitId)
{
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("unit_id"), qav::core::XQPO_EQUAL, unitId, true));
    query.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(1);
    qav::core::XResult<T> result;
    service.GetAll(query, result);
    return !result.isResult || !result.list.isEmpty();
}

// The stock, cost, order and inquiry lines and the warehouse locations convert their quantities
// by the unit's rate: while one of them holds the unit it stays.
bool IsInUse(const QString& unitId)
{
    using namespace qav::service::jxc;
    return UsedBy(XInStorageItemService::GetService(), unitId) || UsedBy(XOutStorageItemService::GetService(), unitId)
        || UsedBy(XApplyCostItemService::GetService(), unitId)
        || UsedBy(XReturnsExchangesItemService::GetService(), unitId)
        || UsedBy(XJxcOrderItemService::GetService(), unitId)
        || UsedBy(XProcurementInquiryItemService::GetService(), unitId)
        || UsedBy(XWarehouseLocationService::GetService(), unitId);
}
} // namespace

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
    // A stored unit about to be deleted while records count in it would turn their quantities into 0.
    if (GetEntityState() == 3 && IsInUse(GetId())) {
        info.Append(qav::core::XLanguage::Tr(1092) + GetName());
        info.SetIsFunResult(false);
        return false;
    }
    qav::core::XTransactionGuard guard;
    if (!qav::service::material::XMaterialExtendUnitService::GetService().Save(this, false, info))
        return false;
    if (guard.GetIsActive() && !guard.Commit()) { // no transaction in network mode
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    return true;
}

} // namespace qav::entity::material
