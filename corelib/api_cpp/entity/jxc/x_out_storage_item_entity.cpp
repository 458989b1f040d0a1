// A stock-out line issued from one stock batch.
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::jxc {

XOutStorageItemEntity::XOutStorageItemEntity() = default;

XOutStorageItemEntity::XOutStorageItemEntity(const XOutStorageItemEntity& other)
    : XBaseEntity(other), inStorageItemId_(other.inStorageItemId_), amound_(other.amound_), unitId_(other.unitId_),
      outStorageId_(other.outStorageId_), outStorage_(other.outStorage_ ? other.outStorage_->Clone() : nullptr)
{
}

XOutStorageItemEntity::~XOutStorageItemEntity() { delete outStorage_; }

X_COLUMN_SETTER(XOutStorageItemEntity, SetOutStorageId, const QString&, outStorageId_, "out_storage_id")

XOutStorageItemEntity& XOutStorageItemEntity::SetInStorageItemId(const QString& value)
{
    SetColumnValue(inStorageItemId_, "in_storage_item_id", value);
    return *this;
}

XOutStorageItemEntity& XOutStorageItemEntity::SetAmound(double value)
{
    SetColumnValue(amound_, "amound", value);
    return *this;
}

XOutStorageItemEntity& XOutStorageItemEntity::SetUnitId(const QString& value)
{
    SetColumnValue(unitId_, "unit_id", value);
    return *this;
}

void XOutStorageItemEntity::SetOutStorageEntity(XOutStorageEntity* document)
{
    if (outStorage_ != document)
        delete outStorage_;
    outStorage_ = document;
}

} // namespace qav::entity::jxc
