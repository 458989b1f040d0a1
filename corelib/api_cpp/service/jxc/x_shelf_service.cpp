// Service of the records of XShelfEntity.
#include "api_cpp/service/jxc/x_shelf_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_shelf_repository.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

// Attaches to each shelf the storage it belongs to, found by the shelf's "storage_id" and read
// through the storage service. This happens only on request, when the map holds the key
// "sStorage".
XShelfService::XShelfService() : XBaseService(qav::repository::jxc::XShelfRepository::GetRepository()) {}
XShelfService::~XShelfService() = default;

XShelfService& XShelfService::GetService()
{
    static XShelfService service;
    return service;
}

void XShelfService::QueryParam(const QList<qav::entity::jxc::XShelfEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // Declared ahead of the setter calls and alive until return, so attaching a storage leaves the
    // shelf's entity state unchanged.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using qav::entity::jxc::XShelfEntity;
    using qav::entity::jxc::XStorageEntity;
    if (params.isEmpty() || entities.isEmpty())
        return;
    // Just the presence of the key counts, not its value. The storages are loaded with an empty
    // map, so other keys of the caller have no effect on them.
    if (params.contains(QStringLiteral("sStorage")))
        qav::core::XRelationLoader::LoadToOne(entities, XStorageService::GetService(), "storage_id", QMap<QString, QVariant>(),
                                              [](XShelfEntity* shelf, XStorageEntity* storage) { shelf->SetStorageEntity(storage); });
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XShelfEntity>;
