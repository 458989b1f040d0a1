// A warehouse of an enterprise, grouped under a warehouse classification.
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::jxc {

XStorageEntity::XStorageEntity() = default;

XStorageEntity::XStorageEntity(const XStorageEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), jxcClassifyId_(other.jxcClassifyId_),
      jxcClassify_(other.jxcClassify_ ? other.jxcClassify_->Clone() : nullptr)
{
    // The copy owns copies of the loaded relations, so it outlives its source.
    for (XShelfEntity* shelf : other.shelves_)
        shelves_.append(shelf->Clone());
}

XStorageEntity::~XStorageEntity()
{
    delete jxcClassify_;
    qDeleteAll(shelves_);
}

void XStorageEntity::SetJxcClassifyEntity(XJxcClassifyEntity* classify)
{
    if (classify != jxcClassify_)
        delete jxcClassify_;
    jxcClassify_ = classify;
    SetJxcClassifyId(classify ? classify->GetId() : qav::core::NULL_STRING);
}

void XStorageEntity::SetShelfList(const QList<XShelfEntity*>& shelves)
{
    for (XShelfEntity* shelf : shelves_) {
        if (!shelves.contains(shelf))
            delete shelf;
    }
    shelves_ = shelves;
}

X_COLUMN_SETTER(XStorageEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XStorageEntity, SetJxcClassifyId, const QString&, jxcClassifyId_, "jxcClassify_id")

} // namespace qav::entity::jxc
