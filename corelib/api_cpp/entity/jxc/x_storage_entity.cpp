// A storehouse of an enterprise, filed under a storehouse category.
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/service/jxc/x_shelf_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"

namespace qav::entity::jxc {

// Keeps a storehouse's columns together with the category, shelves and locations loaded for it,
// all of which it owns and frees. The category is tied to a column, so setting the entity also
// rewrites the id, whereas replacing the shelves or locations changes no column here. Saving
// depends on the entity state: only a deletion passes the shelves on with the row, and the
// locations are not passed on in either case.
XStorageEntity::XStorageEntity() : XStorageEntity(qav::core::NULL_STRING, QString(), QString()) {}

XStorageEntity::XStorageEntity(const QString& enterpriseId, const QString& name, const QString& remark)
{
    SetEntityName(1068);
    SetEnterpriseId(enterpriseId);
    SetName(name);
    SetRemark(remark);
    SetJxcClassifyId(qav::core::NULL_STRING);
}

XStorageEntity::XStorageEntity(const XStorageEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), remark_(other.remark_),
      jxcClassifyId_(other.jxcClassifyId_),
      jxcClassify_(other.jxcClassify_ ? other.jxcClassify_->CloneNode() : nullptr),
      shelves_(qav::core::CloneList(other.shelves_)), locations_(qav::core::CloneList(other.locations_))
{
}

XStorageEntity::~XStorageEntity()
{
    delete jxcClassify_;
    qDeleteAll(shelves_);
    qDeleteAll(locations_);
}

X_COLUMN_SETTER(XStorageEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XStorageEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XStorageEntity, SetJxcClassifyId, const QString&, jxcClassifyId_, "jxcClassify_id")

void XStorageEntity::SetJxcClassifyEntity(XJxcClassifyEntity* classify)
{
    if (classify != jxcClassify_)
        delete jxcClassify_;
    jxcClassify_ = classify;
    // This runs even when the same category is set again, so an id it has gained since is picked
    // up. The reverse does not hold: setting only the id leaves the loaded category as it was.
    SetJxcClassifyId(classify ? classify->GetId() : qav::core::NULL_STRING);
}

void XStorageEntity::SetShelfList(const QList<XShelfEntity*>& shelves) { qav::core::ReplaceOwnedList(shelves_, shelves); }

void XStorageEntity::SetWlList(const QList<XWarehouseLocationEntity*>& locations)
{
    qav::core::ReplaceOwnedList(locations_, locations);
}

QList<QVariant> XStorageEntity::GetIsiIdListByWarehouseLocation() const
{
    QList<QVariant> ids;
    // Locations are used without a null test, so the list must hold none. Entry i belongs to
    // location i: batches A, B, A give A, B, A.
    for (const XWarehouseLocationEntity* location : locations_)
        ids.append(location->GetInStorageItemId());
    return ids;
}

bool XStorageEntity::Save(qav::core::XInfo& info)
{
    // A deleted warehouse takes its shelf rows with it in the same unit, so no shelf is left
    // naming a warehouse that is gone; otherwise only the row is written.
    const QList<XShelfEntity*> shelves = GetEntityState() == 3 ? shelves_ : QList<XShelfEntity*>();
    // The shelves come from the list in memory and are not loaded here, so it must be set before a
    // deletion is saved.
    return XJxcDocumentSave::Save(qav::service::jxc::XStorageService::GetService(), this,
                                  qav::service::jxc::XShelfService::GetService(), shelves,
                                  QStringLiteral("storage_id"), info);
}

} // namespace qav::entity::jxc
