// A warehouse of an enterprise, grouped under a warehouse classification.
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::jxc {

XStorageEntity::XStorageEntity() = default;

XStorageEntity::XStorageEntity(const XStorageEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), jxcClassifyId_(other.jxcClassifyId_)
{
}

X_COLUMN_SETTER(XStorageEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XStorageEntity, SetJxcClassifyId, const QString&, jxcClassifyId_, "jxcClassify_id")

} // namespace qav::entity::jxc
