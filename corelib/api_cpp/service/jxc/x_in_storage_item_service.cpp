// Service of the stock-in lines.
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_in_storage_item_repository.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_h/tool/x_bean_tool.h"
#include <QHash>

namespace qav::service::jxc {

namespace {
// Gives access to the concrete repository type, on which the stock queries below are called. It is
// the same repository the constructor hands to the base service.
qav::repository::jxc::XInStorageItemRepository& Repository()
{
    return qav::repository::jxc::XInStorageItemRepository::GetRepository();
}
} // namespace

XInStorageItemService::XInStorageItemService() : XBaseService(qav::repository::jxc::XInStorageItemRepository::GetRepository()) {}
XInStorageItemService::~XInStorageItemService() = default;

XInStorageItemService& XInStorageItemService::GetService()
{
    static XInStorageItemService service;
    return service;
}

// Handles the keys "is", "pd", "aci", "osi", "rei", "isijoi" and "isiwl", each independent of the
// others. Most of them pass the caller's map on to the next service, so one map describes a whole
// tree of relations; a key that this method does not react to, such as "os", still has its effect
// further down.
void XInStorageItemService::QueryParam(const QList<qav::entity::jxc::XInStorageItemEntity*>& entities,
                                       const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    if (params.isEmpty() || entities.isEmpty())
        return;
    using qav::core::XRelationLoader;
    // "isi" makes the receipt service read the lines of a document. Left in the map, {"is", "isi"}
    // would load each line's receipt and then all lines of that receipt again beneath it. The copy
    // leaves the caller's map untouched for the keys handled later.
    QMap<QString, QVariant> withoutLines = params;
    withoutLines.remove(QStringLiteral("isi"));
    // To-one: in_storage_id on the line names the receipt, and the callback attaches what was
    // found for it.
    if (params.contains(QStringLiteral("is")))
        XRelationLoader::LoadToOne(entities, XInStorageService::GetService(), "in_storage_id", withoutLines,
                                   [](XInStorageItemEntity* line, XInStorageEntity* document) { line->SetInStorageEntity(document); });
    if (params.contains(QStringLiteral("pd"))) {
        QMap<QString, QVariant> nested = params;
        // Only this key is held back from the drawing read; the rest of the map, "isi" included,
        // goes on.
        nested.remove(QStringLiteral("pdsfisi"));
        XRelationLoader::LoadToOne(entities, qav::service::produce::XProcessDrawService::GetService(), "process_draw_id", nested,
                                   [](XInStorageItemEntity* line, qav::entity::produce::XProcessDrawEntity* drawing) {
                                       line->SetProcessDrawEntity(drawing);
                                   });
    }
    if (params.contains(QStringLiteral("aci"))) {
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("isi"));
        qav::core::XRelationLoader::LoadToOne(entities, XApplyCostItemService::GetService(), "apply_cost_item_id", nested,
                                              [](XInStorageItemEntity* line, XApplyCostItemEntity* item) {
                                                  line->SetApplyCostItemEntity(item);
                                              });
    }
    // To-many: here the link sits on the other side, in the in_storage_item_id column of the issue
    // lines. The callback receives the whole group belonging to one line.
    if (params.contains(QStringLiteral("osi")))
        XRelationLoader::LoadToMany(entities, XOutStorageItemService::GetService(), QStringLiteral("in_storage_item_id"),
                                    withoutLines, [](XInStorageItemEntity* line, const QList<XOutStorageItemEntity*>& issued) {
                                        line->SetOutStorageItemList(issued);
                                    });
    // Follows the same pattern as the issues, with the returns and exchanges pointing at the line
    // through their own in_storage_item_id.
    if (params.contains(QStringLiteral("rei")))
        XRelationLoader::LoadToMany(entities, XReturnsExchangesItemService::GetService(), QStringLiteral("in_storage_item_id"),
                                    withoutLines,
                                    [](XInStorageItemEntity* line, const QList<XReturnsExchangesItemEntity*>& returned) {
                                        line->SetReturnsExchangesItemList(returned);
                                    });
    // The till's sales of the batch, each with its order (only approved orders sold anything).
    if (params.contains(QStringLiteral("isijoi")))
        XRelationLoader::LoadToMany(entities, XJxcOrderItemService::GetService(), QStringLiteral("in_storage_item_id"),
                                    qav::core::XBeanTool::InitLoadMap({QStringLiteral("jo")}),
                                    [](XInStorageItemEntity* line, const QList<XJxcOrderItemEntity*>& sold) {
                                        line->SetJxcOrderItemList(sold);
                                    });
    if (params.contains(QStringLiteral("isiwl"))) {
        QMap<QString, QVariant> nested = params;
        // The locations get the map without "wlIsi", while "isi" stays in it.
        nested.remove(QStringLiteral("wlIsi"));
        XRelationLoader::LoadToMany(entities, XWarehouseLocationService::GetService(), QStringLiteral("in_storage_item_id"),
                                    nested, [](XInStorageItemEntity* line, const QList<XWarehouseLocationEntity*>& locations) {
                                        line->SetWlList(locations);
                                    });
    }
}

QList<qav::entity::jxc::XInStorageItemEntity*> XInStorageItemService::GetAllAndOutBySemiFinished(const QList<QVariant>& keys)
{
    return Repository().GetAllAndOutBySemiFinished(keys);
}

QList<qav::entity::jxc::XInStorageItemEntity*> XInStorageItemService::GetAllByApplyCostItemIdAndProcessStatus(
    const QList<QVariant>& applyCostItemIds, const QList<QVariant>& statuses)
{
    return Repository().GetAllByApplyCostItemIdAndProcessStatus(applyCostItemIds, statuses);
}

QList<qav::entity::jxc::XInStorageItemEntity*> XInStorageItemService::GetAllByApplyCostMaterialId(
    const QList<QVariant>& materialIds, const QString& storageId)
{
    return Repository().GetAllByApplyCostMaterialId(materialIds, storageId);
}

QList<qav::entity::jxc::XInStorageItemEntity*> XInStorageItemService::GetAllByOtherMaterialId(
    const QList<QVariant>& materialIds, const QString& storageId)
{
    return Repository().GetAllByOtherMaterialId(materialIds, storageId);
}

int XInStorageItemService::GetAmoundByExisting(const QString& enterpriseId, const QString& storageId,
                                               const QString& materialId, int type, const QDateTime& start,
                                               const QDateTime& end)
{
    return Repository().GetAmoundByExisting(enterpriseId, storageId, materialId, type, start, end);
}

QList<QVariant> XInStorageItemService::GetMaterialId(const QString& storageId)
{
    // The result starts with the materials found through cost-application lines, and the call
    // below adds to that same list. With A and B from the first query and B and C from the second,
    // the caller gets A, B, C.
    QList<QVariant> ids = Repository().GetMaterialIdByApplyCost(storageId);
    qav::core::XBeanTool::ToVariantList(ids, Repository().GetMaterialIdByOther(storageId));
    return ids;
}

void XInStorageItemService::StorageManageViewSemiFinishedQuery(const QString& storageId,
                                                               QList<QMap<QString, QVariant>>& rows)
{
    Repository().StorageManageViewSemiFinishedQuery(storageId, rows);
}

// Runs in three steps: pick the first batch of each id, load the movements for those, then copy
// the lists to the remaining batches. For a1, b, a2, where a1 and a2 carry the same id, a1 and b
// are read and a2 receives clones from a1. Null entries are allowed and skipped.
void XInStorageItemService::LoadMovements(const QList<qav::entity::jxc::XInStorageItemEntity*>& batches)
{
    using qav::entity::jxc::XInStorageItemEntity;
    // A read of lists gives them to one copy of an id only: each batch is read once.
    QHash<QString, XInStorageItemEntity*> firstOfId;
    // Kept beside the hash because QHash has no defined order; this list holds the batches in the
    // order they were given.
    QList<XInStorageItemEntity*> firsts;
    for (XInStorageItemEntity* batch : batches)
        if (batch && !firstOfId.contains(batch->GetId())) {
            firstOfId.insert(batch->GetId(), batch);
            firsts << batch;
        }
    // "os" and "re" mean nothing to this service's own QueryParam; they travel in the map to the
    // issue lines and the returns, where the documents are loaded. The sales need no such partner
    // key, since "isijoi" brings the orders by itself.
    QueryParam(firsts, qav::core::XBeanTool::InitLoadMap({QStringLiteral("osi"), QStringLiteral("os"),
                                                          QStringLiteral("rei"), QStringLiteral("re"),
                                                          QStringLiteral("isijoi")}));
    for (XInStorageItemEntity* batch : batches) {
        XInStorageItemEntity* first = batch ? firstOfId.value(batch->GetId()) : nullptr;
        // Besides null entries this skips the batch that was read, which already holds its lists.
        // Comparing pointers also covers the same object being passed twice: it is its own first
        // and needs no copy.
        if (!first || first == batch)
            continue;
        // The lists hold pointers, so they are cloned rather than assigned; otherwise two batches
        // would refer to the same line objects. All three lists loaded above must be copied, or a
        // duplicate would show fewer movements than its first.
        batch->SetOutStorageItemList(qav::core::CloneList(first->GetOutStorageItemList()));
        batch->SetReturnsExchangesItemList(qav::core::CloneList(first->GetReturnsExchangesItemList()));
        batch->SetJxcOrderItemList(qav::core::CloneList(first->GetJxcOrderItemList()));
    }
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XInStorageItemEntity>;
