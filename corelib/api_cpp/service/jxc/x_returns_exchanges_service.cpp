// Service of the returns-and-exchanges documents.
#include "api_cpp/service/jxc/x_returns_exchanges_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_returns_exchanges_repository.h"
#include "api_cpp/entity/jxc/x_returns_exchanges_item_entity.h"
#include "api_cpp/service/jxc/x_returns_exchanges_item_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

// Loads the lines of returns-and-exchanges documents through the line service, which in turn can
// load a line's document. The recursion is cut on both sides: this side drops "re" before passing
// the map on, and the line service loads documents with an empty map.
XReturnsExchangesService::XReturnsExchangesService() : XBaseService(qav::repository::jxc::XReturnsExchangesRepository::GetRepository()) {}
XReturnsExchangesService::~XReturnsExchangesService() = default;

XReturnsExchangesService& XReturnsExchangesService::GetService()
{
    static XReturnsExchangesService service;
    return service;
}

void XReturnsExchangesService::QueryParam(const QList<qav::entity::jxc::XReturnsExchangesEntity*>& entities,
                                          const QMap<QString, QVariant>& params)
{
    // Stays in scope until the method ends, so the documents' states are kept across SetItemList.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    if (params.isEmpty() || !params.contains(QStringLiteral("rei")))
        return;
    QMap<QString, QVariant> nested = params;
    // With "rei", "re" and "isi" given, the lines see "rei" and "isi": they still load their stock
    // batches but not their documents.
    nested.remove(QStringLiteral("re"));
    qav::core::XRelationLoader::LoadToMany(entities, XReturnsExchangesItemService::GetService(),
                                           QStringLiteral("returns_exchanges_id"), nested,
                                           [](XReturnsExchangesEntity* document, const QList<XReturnsExchangesItemEntity*>& lines) {
                                               document->SetItemList(lines);
                                           });
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XReturnsExchangesEntity>;
