// A shelf of a storehouse.
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_shelf_service.h"

namespace qav::entity::jxc {

// Ties a shelf to its storehouse by id, can own a loaded copy of that storehouse, and hands its
// own row to the shelf service to be saved.
XShelfEntity::XShelfEntity() : XShelfEntity(qav::core::NULL_STRING, QString(), QString()) {}

XShelfEntity::XShelfEntity(const QString& storageId, const QString& name, const QString& remark)
{
    SetEntityName(1069);
    SetStorageId(storageId);
    SetName(name);
    SetRemark(remark);
}

// The name is not listed because the base class holds it and its copy is left to the base copy
// constructor; the storehouse is cloned so that each shelf frees its own.
XShelfEntity::XShelfEntity(const XShelfEntity& other)
    : XBaseEntity(other), storageId_(other.storageId_), remark_(other.remark_), position_(other.position_),
      storage_(other.storage_ ? other.storage_->Clone() : nullptr)
{
}

XShelfEntity::~XShelfEntity() { delete storage_; }

X_COLUMN_SETTER(XShelfEntity, SetStorageId, const QString&, storageId_, "storage_id")
X_COLUMN_SETTER(XShelfEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XShelfEntity, SetPosition, const QString&, position_, "position")

void XShelfEntity::SetStorageEntity(XStorageEntity* storage)
{
    if (storage != storage_)
        delete storage_;
    // Ownership passes to the shelf here, so the caller must not delete the storehouse afterwards.
    storage_ = storage;
}

bool XShelfEntity::Save(qav::core::XInfo& info)
{
    return qav::service::jxc::XShelfService::GetService().Save(this, false, info);
}

} // namespace qav::entity::jxc
