// Service of the payments.
#include "api_cpp/service/jxc/x_payment_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_payment_repository.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

XPaymentService::XPaymentService() : XBaseService(qav::repository::jxc::XPaymentRepository::GetRepository()) {}
XPaymentService::~XPaymentService() = default;

XPaymentService& XPaymentService::GetService()
{
    static XPaymentService service;
    return service;
}

void XPaymentService::QueryParam(const QList<qav::entity::jxc::XPaymentEntity*>& entities, const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using qav::entity::jxc::XApplyCostItemEntity;
    if (!params.contains(QStringLiteral("aci")))
        return;
    QMap<QString, QVariant> nested = params;
    nested.remove(QStringLiteral("pay"));
    // Fetched by ascending number; each record receives its items in the reverse order.
    qav::core::XQueryObject query;
    query.GetQueryProjections().SetOrder(QStringLiteral("number")).SetDesc(false);
    qav::core::XRelationLoader::LoadToMany(entities, XApplyCostItemService::GetService(), QStringLiteral("payment_id"), nested,
                                           [](qav::entity::jxc::XPaymentEntity* owner, const QList<XApplyCostItemEntity*>& items) {
                                               owner->SetApplyCostItemList(items);
                                           },
                                           query);
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XPaymentEntity>;
