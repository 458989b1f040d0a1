// Service of the stock-out lines.
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_out_storage_item_repository.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"

namespace qav::service::jxc {

// Attaches related records to stock-out lines and passes on the question of how much was issued
// per received line. QueryParam loads the received line, the issue, the project, the engineering
// job and the order line, each on its own key and for the whole list at once. Three of these get a
// trimmed copy of the caller's map for further loading, while project and engineering job get an
// empty one. The amounts come straight from the repository, without any stock-out line entities
// being handed out.
XOutStorageItemService::XOutStorageItemService() : XBaseService(qav::repository::jxc::XOutStorageItemRepository::GetRepository()) {}
XOutStorageItemService::~XOutStorageItemService() = default;

XOutStorageItemService& XOutStorageItemService::GetService()
{
    static XOutStorageItemService service;
    return service;
}

void XOutStorageItemService::QueryParam(const QList<qav::entity::jxc::XOutStorageItemEntity*>& entities,
                                        const QMap<QString, QVariant>& params)
{
    // Declared ahead of the early return, so the object exists on both ways out and is destroyed
    // only after the last relation has been set.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    if (params.isEmpty() || entities.isEmpty())
        return;
    using qav::core::XRelationLoader;
    if (params.contains(QStringLiteral("isi"))) {
        // Each branch trims its own copy, so a key removed here is still there for the tests
        // further down. {"isi", "osi", "os"} goes on as {"isi", "os"}, and the "os" branch below
        // still runs.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("osi"));
        XRelationLoader::LoadToOne(entities, XInStorageItemService::GetService(), "in_storage_item_id", nested,
                                   [](XOutStorageItemEntity* line, XInStorageItemEntity* batch) { line->SetInStorageItemEntity(batch); });
    }
    if (params.contains(QStringLiteral("os"))) {
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("osi"));
        qav::core::XRelationLoader::LoadToOne(entities, XOutStorageService::GetService(), "out_storage_id", nested,
                                              [](XOutStorageItemEntity* line, XOutStorageEntity* issue) {
                                                  line->SetOutStorageEntity(issue);
                                              });
    }
    // With the empty map, project and engineering job come without relations requested through
    // this call, even if the caller's map has keys their services know.
    if (params.contains(QStringLiteral("p")))
        XRelationLoader::LoadToOne(entities, qav::service::customer::XProjectService::GetService(), "project_id",
                                   QMap<QString, QVariant>(),
                                   [](XOutStorageItemEntity* line, qav::entity::customer::XProjectEntity* project) {
                                       line->SetProjectEntity(project);
                                   });
    if (params.contains(QStringLiteral("e")))
        XRelationLoader::LoadToOne(entities, qav::service::customer::XEngineeringService::GetService(), "engineering_id",
                                   QMap<QString, QVariant>(),
                                   [](XOutStorageItemEntity* line, qav::entity::customer::XEngineeringEntity* engineering) {
                                       line->SetEngineeringEntity(engineering);
                                   });
    if (params.contains(QStringLiteral("joi"))) {
        // "joiosi" makes XJxcOrderItemService load the stock-out lines of an order line, which
        // would lead back to the lines being filled here. The rest stays: with {"joi", "joiosi",
        // "jo", "joim"} the order line is asked for its order and material. That service drops
        // "joi" before it turns to the order, so the chain ends there.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("joiosi"));
        XRelationLoader::LoadToOne(entities, XJxcOrderItemService::GetService(), "jxc_order_item_id", nested,
                                   [](XOutStorageItemEntity* line, XJxcOrderItemEntity* item) { line->SetJxcOrderItemEntity(item); });
    }
}

// The result holds plain amounts by id, so the caller has no entities to delete.
QMap<QString, double> XOutStorageItemService::GetOutStorageAmoundByInStorageItem(const QList<QVariant>& inStorageItemIds)
{
    return qav::repository::jxc::XOutStorageItemRepository::GetRepository().GetOutStorageAmoundByInStorageItem(
        inStorageItemIds);
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XOutStorageItemEntity>;
