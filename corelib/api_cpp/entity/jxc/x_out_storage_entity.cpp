// A stock-out document, as far as the stock figures of materials read it.
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::jxc {

XOutStorageEntity::XOutStorageEntity() = default;

XOutStorageEntity::XOutStorageEntity(const XOutStorageEntity& other)
    : XBaseEntity(other), processStatus_(other.processStatus_), storageManagerUserId_(other.storageManagerUserId_),
      enterpriseId_(other.enterpriseId_), submitTime_(other.submitTime_)
{
    for (const XOutStorageItemEntity* item : other.items_)
        items_.append(new XOutStorageItemEntity(*item));
}

XOutStorageEntity::~XOutStorageEntity() { qDeleteAll(items_); }

X_COLUMN_SETTER(XOutStorageEntity, SetSubmitTime, const QDateTime&, submitTime_, "submit_time")

void XOutStorageEntity::AppendItem(XOutStorageItemEntity* item)
{
    if (item && !items_.contains(item))
        items_.append(item);
}

void XOutStorageEntity::SetItemList(const QList<XOutStorageItemEntity*>& items)
{
    for (XOutStorageItemEntity* item : qAsConst(items_)) {
        if (!items.contains(item))
            delete item;
    }
    items_.clear();
    for (XOutStorageItemEntity* item : items) {
        if (item && !items_.contains(item))
            items_.append(item);
    }
}

X_COLUMN_SETTER(XOutStorageEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")

XOutStorageEntity& XOutStorageEntity::SetProcessStatus(int value)
{
    SetColumnValue(processStatus_, "process_status", value);
    return *this;
}

XOutStorageEntity& XOutStorageEntity::SetStorageManagerUserId(const QString& value)
{
    SetColumnValue(storageManagerUserId_, "storage_manager_user_id", value);
    return *this;
}

} // namespace qav::entity::jxc
