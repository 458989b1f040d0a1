// Service of the warehouse locations.
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_warehouse_location_repository.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_shelf_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

// Builds the one service object for warehouse locations over its repository and attaches the
// single warehouse, shelf and received line that a location points to by id. QueryParam treats the
// three relations independently, and a key that is absent costs no query. The whole key map
// travels on to the related services, so one call can load several levels.
XWarehouseLocationService::XWarehouseLocationService() : XBaseService(qav::repository::jxc::XWarehouseLocationRepository::GetRepository()) {}
XWarehouseLocationService::~XWarehouseLocationService() = default;

XWarehouseLocationService& XWarehouseLocationService::GetService()
{
    static XWarehouseLocationService service;
    return service;
}

void XWarehouseLocationService::QueryParam(const QList<qav::entity::jxc::XWarehouseLocationEntity*>& entities,
                                           const QMap<QString, QVariant>& params)
{
    // Created before the key checks, so its destructor runs on return even when no key matches.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    using qav::core::XRelationLoader;
    // The warehouses get the full map, so "c", "ss" and "swl" take effect on them too. With {wlS,
    // swl} each warehouse then loads its locations, but XStorageService removes "wlS" for that
    // step, which ends the circle.
    if (params.contains(QStringLiteral("wlS")))
        XRelationLoader::LoadToOne(entities, XStorageService::GetService(), "storage_id", params,
                                   [](XWarehouseLocationEntity* location, XStorageEntity* storage) {
                                       location->SetStorageEntity(storage);
                                   });
    // Keys are compared whole, so "wlSh" does not trigger the "wlS" branch. The shelf service
    // finds its own key "sStorage" in the same map.
    if (params.contains(QStringLiteral("wlSh")))
        XRelationLoader::LoadToOne(entities, XShelfService::GetService(), "shelf_id", params,
                                   [](XWarehouseLocationEntity* location, XShelfEntity* shelf) { location->SetShelfEntity(shelf); });
    // Matches through in_storage_item_id; the received line's service also sees the full map and
    // picks out the keys it knows.
    if (params.contains(QStringLiteral("wlIsi")))
        XRelationLoader::LoadToOne(entities, XInStorageItemService::GetService(), "in_storage_item_id", params,
                                   [](XWarehouseLocationEntity* location, XInStorageItemEntity* line) {
                                       location->SetInStorageItemEntity(line);
                                   });
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XWarehouseLocationEntity>;
