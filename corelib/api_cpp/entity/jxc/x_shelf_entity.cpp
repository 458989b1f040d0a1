// A shelf of a warehouse.
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::jxc {

XShelfEntity::XShelfEntity() = default;

XShelfEntity::XShelfEntity(const XShelfEntity& other) : XBaseEntity(other), storageId_(other.storageId_) {}

X_COLUMN_SETTER(XShelfEntity, SetStorageId, const QString&, storageId_, "storage_id")

} // namespace qav::entity::jxc
