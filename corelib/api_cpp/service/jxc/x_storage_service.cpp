// Service of the records of XStorageEntity.
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/repository/jxc/x_storage_repository.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/jxc/x_shelf_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"

namespace qav::service::jxc {

// Builds the one service object for warehouses over its repository and attaches the related
// records that a caller names by key. QueryParam tests each key on its own and leaves fetching and
// matching to XRelationLoader; the small functions passed along only store the result in each
// warehouse. Warehouses and their locations can ask for each other, so the key map is trimmed
// before it goes down to the location service.
XStorageService::XStorageService() : XBaseService(qav::repository::jxc::XStorageRepository::GetRepository()) {}
XStorageService::~XStorageService() = default;

XStorageService& XStorageService::GetService()
{
    // Built on the first call and shared by later callers; C++ makes this initialisation happen
    // once even when threads arrive together.
    static XStorageService service;
    return service;
}

void XStorageService::QueryParam(const QList<qav::entity::jxc::XStorageEntity*>& entities,
                                 const QMap<QString, QVariant>& params)
{
    // Stands before the early return so that its destructor also runs when there are no keys or no
    // entities.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using qav::core::XRelationLoader;
    using qav::entity::jxc::XJxcClassifyEntity;
    using qav::entity::jxc::XShelfEntity;
    using qav::entity::jxc::XStorageEntity;
    using qav::entity::jxc::XWarehouseLocationEntity;
    if (params.isEmpty() || entities.isEmpty())
        return;
    if (params.contains(QStringLiteral("c")))
        XRelationLoader::LoadToOne(entities, XJxcClassifyService::GetService(), "jxcClassify_id",
                                   QMap<QString, QVariant>(),
                                   [](XStorageEntity* storage, XJxcClassifyEntity* classify) {
                                       storage->SetJxcClassifyEntity(classify);
                                   });
    // Shelves are matched through their storage_id and get an empty map, so no relation of a shelf
    // is loaded from here.
    if (params.contains(QStringLiteral("ss")))
        XRelationLoader::LoadToMany(entities, XShelfService::GetService(), QStringLiteral("storage_id"),
                                    QMap<QString, QVariant>(),
                                    [](XStorageEntity* storage, const QList<XShelfEntity*>& shelves) {
                                        storage->SetShelfList(shelves);
                                    });
    if (params.contains(QStringLiteral("swl"))) {
        // The location service answers "wlS" by loading warehouses with the same keys, which would
        // lead back here through "swl" without end. With {swl, wlS} the locations receive {swl},
        // load no warehouse, and the chain stops. The removal works on a copy, so the caller's map
        // keeps its key.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("wlS"));
        XRelationLoader::LoadToMany(entities, XWarehouseLocationService::GetService(), QStringLiteral("storage_id"), nested,
                                    [](XStorageEntity* storage, const QList<XWarehouseLocationEntity*>& locations) {
                                        storage->SetWlList(locations);
                                    });
    }
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XStorageEntity>;
