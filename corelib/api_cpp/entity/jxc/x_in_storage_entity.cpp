// A stock-in document: goods received into a warehouse, approved like the other documents.
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::jxc {

XInStorageEntity::XInStorageEntity() { SetEntityName(1070); }

XInStorageEntity::XInStorageEntity(const XInStorageEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), processStatus_(other.processStatus_),
      submitTime_(other.submitTime_), storageManagerUsersId_(other.storageManagerUsersId_)
{
    for (const XInStorageItemEntity* item : other.items_)
        items_.append(new XInStorageItemEntity(*item));
}

XInStorageEntity::~XInStorageEntity() { qDeleteAll(items_); }

void XInStorageEntity::AppendItem(XInStorageItemEntity* item)
{
    if (item && !items_.contains(item))
        items_.append(item);
}

void XInStorageEntity::SetItemList(const QList<XInStorageItemEntity*>& items)
{
    for (XInStorageItemEntity* item : qAsConst(items_)) {
        if (!items.contains(item))
            delete item;
    }
    items_.clear();
    for (XInStorageItemEntity* item : items) {
        if (item && !items_.contains(item))
            items_.append(item);
    }
}

XInStorageItemEntity* XInStorageEntity::GetItem(const QList<XInStorageEntity*>& documents, const QString& id)
{
    for (const XInStorageEntity* document : documents) {
        if (!document)
            continue;
        for (XInStorageItemEntity* item : document->items_) {
            if (item->GetId() == id)
                return item;
        }
    }
    return nullptr;
}

X_COLUMN_SETTER(XInStorageEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XInStorageEntity, SetProcessStatus, int, processStatus_, "process_status")
X_COLUMN_SETTER(XInStorageEntity, SetSubmitTime, const QDateTime&, submitTime_, "submit_time")
X_COLUMN_SETTER(XInStorageEntity, SetStorageManagerUsersId, const QString&, storageManagerUsersId_,
                "storage_manager_users_id")

} // namespace qav::entity::jxc
