// A line of a returns-and-exchanges document: an amount taken from one stock batch.
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/jxc/x_gone_material_check.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;

// Builds a line from a document id and a stock batch id, converts its amount to the base unit, and
// saves the row through its service. The columns hold ids, while the batch and document entities
// are separate owned objects that may be null. The two conversion methods read only the line's own
// amount and unit id, so the caller supplies the unit data. A save first asks the material check,
// and a refusal ends it before the service is reached.
XReturnsExchangesItemEntity::XReturnsExchangesItemEntity() : XReturnsExchangesItemEntity(NULL_STRING, NULL_STRING) {}

XReturnsExchangesItemEntity::XReturnsExchangesItemEntity(const QString& returnsExchangesId, const QString& inStorageItemId)
{
    SetEntityName(1382);
    SetReturnsExchangesId(returnsExchangesId);
    SetInStorageItemId(inStorageItemId);
    SetUnitId(NULL_STRING);
}

// Cloning gives the copy its own batch and document; with shared pointers both destructors would
// free the same objects.
XReturnsExchangesItemEntity::XReturnsExchangesItemEntity(const XReturnsExchangesItemEntity& other)
    : XBaseEntity(other), returnsExchangesId_(other.returnsExchangesId_), inStorageItemId_(other.inStorageItemId_),
      amound_(other.amound_), unitId_(other.unitId_), remark_(other.remark_),
      inStorageItem_(other.inStorageItem_ ? other.inStorageItem_->Clone() : nullptr),
      document_(other.document_ ? other.document_->Clone() : nullptr)
{
}

XReturnsExchangesItemEntity::~XReturnsExchangesItemEntity()
{
    delete inStorageItem_;
    delete document_;
}

X_COLUMN_SETTER(XReturnsExchangesItemEntity, SetReturnsExchangesId, const QString&, returnsExchangesId_,
                "returns_exchanges_id")
X_COLUMN_SETTER(XReturnsExchangesItemEntity, SetInStorageItemId, const QString&, inStorageItemId_, "in_storage_item_id")
X_COLUMN_SETTER(XReturnsExchangesItemEntity, SetAmound, double, amound_, "amound")
X_COLUMN_SETTER(XReturnsExchangesItemEntity, SetUnitId, const QString&, unitId_, "unit_id")
X_COLUMN_SETTER(XReturnsExchangesItemEntity, SetRemark, const QString&, remark_, "remark")

void XReturnsExchangesItemEntity::SetInStorageItemEntity(XInStorageItemEntity* batch)
{
    // Setting the held object again must not free it, or the member would point at deleted memory;
    // null frees and clears.
    if (batch != inStorageItem_)
        delete inStorageItem_;
    inStorageItem_ = batch;
}

void XReturnsExchangesItemEntity::SetReturnsExchangesEntity(XReturnsExchangesEntity* document)
{
    if (document != document_)
        delete document_;
    document_ = document;
}

double XReturnsExchangesItemEntity::GetAmoundByUnit(const QList<Unit*>& units) const
{
    if (unitId_ == NULL_STRING)
        return amound_;
    for (const Unit* unit : units) {
        // Null entries are skipped and the first match decides: an amount of 3 at a rate of 12
        // gives 36.
        if (unit && unit->GetId() == unitId_)
            return amound_ * unit->GetConversionRate();
    }
    X_LOG_INFO << QStringLiteral("需要加载扩展单位实体：unitId=") + unitId_;
    // The result equals that of a line with amount 0, so only the log tells them apart.
    return 0.0;
}

double XReturnsExchangesItemEntity::GetUnitAmound(const Unit* unit) const
{
    // A base-unit line ignores the unit passed in: 5 stays 5 even at a rate of 12.
    if (unitId_ == NULL_STRING)
        return amound_;
    if (unit)
        return amound_ * unit->GetConversionRate();
    X_LOG_INFO << QStringLiteral("需要扩展单位实体");
    return 0.0;
}

bool XReturnsExchangesItemEntity::Save(qav::core::XInfo& info)
{
    // Nothing more is written on a batch whose material is gone; a delete goes.
    if (!qav::repository::jxc::XGoneMaterialCheck::AcceptsWrite(*this, inStorageItemId_, QString(), info))
        return false;
    return qav::service::jxc::XReturnsExchangesItemService::GetService().Save(this, false, info);
}

} // namespace qav::entity::jxc
