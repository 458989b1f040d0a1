// A stock-out document, as far as the stock figures of materials read it.
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::jxc {

XOutStorageEntity::XOutStorageEntity() = default;

XOutStorageEntity::XOutStorageEntity(const XOutStorageEntity& other)
    : XBaseEntity(other), processStatus_(other.processStatus_), storageManagerUserId_(other.storageManagerUserId_),
      enterpriseId_(other.enterpriseId_)
{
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
