// Service of the returns-and-exchanges lines.
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_returns_exchanges_item_repository.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_entity.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

// Attaches to returns-and-exchanges lines the two records they point to, their document and their
// stock batch. Each is found by an id column of the line and read through the service of its own
// type. The document branch ends there, while the batch branch passes the remaining keys on, so
// loading can go further from the batches. The two keys are independent, and a line may receive
// both in one call.
XReturnsExchangesItemService::XReturnsExchangesItemService() : XBaseService(qav::repository::jxc::XReturnsExchangesItemRepository::GetRepository()) {}
XReturnsExchangesItemService::~XReturnsExchangesItemService() = default;

XReturnsExchangesItemService& XReturnsExchangesItemService::GetService()
{
    // This service and the document service use each other, but only inside QueryParam. Calling
    // the other's GetService from a constructor here could re-enter a static that is still being
    // built.
    static XReturnsExchangesItemService service;
    return service;
}

void XReturnsExchangesItemService::QueryParam(const QList<qav::entity::jxc::XReturnsExchangesItemEntity*>& entities,
                                              const QMap<QString, QVariant>& params)
{
    // One guard covers both loads below, so it has to stay at method level and not move into
    // either branch.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    using qav::core::XRelationLoader;
    if (entities.isEmpty())
        return;
    if (params.contains(QStringLiteral("re"))) {
        // The documents need no relations of their own here: their lines are these lines.
        XRelationLoader::LoadToOne(entities, XReturnsExchangesService::GetService(), "returns_exchanges_id",
                                   QMap<QString, QVariant>(),
                                   [](XReturnsExchangesItemEntity* line, XReturnsExchangesEntity* document) {
                                       line->SetReturnsExchangesEntity(document);
                                   });
    }
    if (params.contains(QStringLiteral("isi"))) {
        QMap<QString, QVariant> nested = params;
        // A map with "re", "isi" and "rei" reaches the batches as "re" and "isi". The key is taken
        // from a copy, so `params` remains as the caller gave it.
        nested.remove(QStringLiteral("rei"));
        XRelationLoader::LoadToOne(entities, XInStorageItemService::GetService(), "in_storage_item_id", nested,
                                   [](XReturnsExchangesItemEntity* line, XInStorageItemEntity* batch) {
                                       line->SetInStorageItemEntity(batch);
                                   });
    }
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XReturnsExchangesItemEntity>;
