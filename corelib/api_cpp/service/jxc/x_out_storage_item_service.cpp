// Service of the stock-out lines.
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/repository/jxc/x_out_storage_item_repository.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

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
    using namespace qav::entity::jxc;
    if (params.isEmpty() || entities.isEmpty())
        return;
    if (params.contains(QStringLiteral("os"))) {
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("osi"));
        qav::core::XRelationLoader::LoadToOne(entities, XOutStorageService::GetService(), "out_storage_id", nested,
                                              [](XOutStorageItemEntity* line, XOutStorageEntity* issue) {
                                                  line->SetOutStorageEntity(issue);
                                              });
    }
    for (XOutStorageItemEntity* line : entities)
        line->SetEntityState(2);
}

QMap<QString, double> XOutStorageItemService::GetOutStorageAmoundByInStorageItem(const QList<QVariant>& inStorageItemIds)
{
    return qav::repository::jxc::XOutStorageItemRepository::GetRepository().GetOutStorageAmoundByInStorageItem(
        inStorageItemIds);
}

} // namespace qav::service::jxc
