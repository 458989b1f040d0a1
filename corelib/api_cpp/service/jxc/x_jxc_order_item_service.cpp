// Service of the customer order lines.
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/repository/jxc/x_jxc_order_item_repository.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/material/x_material_extend_unit_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

// Attaches related records to customer order lines: the order, the material, the extend unit and
// the issued stock-out lines, each loaded for the whole list at once when its key is in the map.
// Each relation comes from the service of its own type, which receives a set of keys for loading
// further. As orders and stock-out lines can lead back to order lines, the key that points back is
// taken out before the map is handed on.
XJxcOrderItemService::XJxcOrderItemService() : XBaseService(qav::repository::jxc::XJxcOrderItemRepository::GetRepository()) {}
XJxcOrderItemService::~XJxcOrderItemService() = default;

XJxcOrderItemService& XJxcOrderItemService::GetService()
{
    // The services of the order lines and of the stock-out lines call each other, but from
    // QueryParam and not from the constructors. A constructor that called the other GetService
    // could re-enter a static that is still being initialised, which C++ leaves undefined.
    static XJxcOrderItemService service;
    return service;
}

void XJxcOrderItemService::QueryParam(const QList<qav::entity::jxc::XJxcOrderItemEntity*>& entities,
                                      const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    using qav::core::XRelationLoader;
    if (params.isEmpty() || entities.isEmpty())
        return;
    if (params.contains(QStringLiteral("jo"))) {
        // "joi" is the key on which XJxcOrderService::QueryParam loads an order's lines, so it is
        // dropped here to keep the orders from loading these lines again. The other keys stay:
        // {"jo", "joi", "c"} goes on as {"jo", "c"}, which asks for the order's customer but not
        // for its lines.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("joi"));
        XRelationLoader::LoadToOne(entities, XJxcOrderService::GetService(), "jxc_order_id", nested,
                                   [](XJxcOrderItemEntity* item, XJxcOrderEntity* order) { item->SetJxcOrderEntity(order); });
    }
    if (params.contains(QStringLiteral("joim")))
        XRelationLoader::LoadToOne(entities, qav::service::material::XMaterialService::GetService(), "material_id", params,
                                   [](XJxcOrderItemEntity* item, qav::entity::material::XMaterialEntity* material) {
                                       item->SetMaterialEntity(material);
                                   });
    // The unit is requested with an empty map, so none of the caller's keys reach its service,
    // unlike the material above, which is given the full map.
    if (params.contains(QStringLiteral("meu")))
        XRelationLoader::LoadToOne(entities, qav::service::material::XMaterialExtendUnitService::GetService(), "unit_id",
                                   QMap<QString, QVariant>(),
                                   [](XJxcOrderItemEntity* item, qav::entity::material::XMaterialExtendUnitEntity* unit) {
                                       item->SetExtendUnitEntity(unit);
                                   });
    if (params.contains(QStringLiteral("joiosi"))) {
        // For a stock-out line "joi" means its order line, which is where this load started, so
        // the key is removed. "os", if present, stays and asks for the issue of each stock-out
        // line.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("joi"));
        XRelationLoader::LoadToMany(entities, XOutStorageItemService::GetService(), QStringLiteral("jxc_order_item_id"), nested,
                                    [](XJxcOrderItemEntity* item, const QList<XOutStorageItemEntity*>& issued) {
                                        item->SetOsiList(issued);
                                    });
    }
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XJxcOrderItemEntity>;
