// Service of the cost application lines.
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/repository/jxc/x_apply_cost_item_repository.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_payment_entity.h"
#include "api_cpp/entity/jxc/x_petty_cash_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_payment_service.h"
#include "api_cpp/service/jxc/x_petty_cash_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

// Fills the relations of application lines and answers a few line queries. QueryParam looks at the
// keys of the map and, for those present, has XRelationLoader read the related entities through
// their services and hand them to the lines by the setter passed in. The two list methods go
// straight to the line repository, while ReadLines uses the generic property finder and reports
// through the caller's `info`. This service and XApplyCostService load each other's entities, so
// both trim the keys they pass on to keep the loading from going round in circles.
XApplyCostItemService::XApplyCostItemService() : XBaseService(qav::repository::jxc::XApplyCostItemRepository::GetRepository()) {}
XApplyCostItemService::~XApplyCostItemService() = default;

XApplyCostItemService& XApplyCostItemService::GetService()
{
    static XApplyCostItemService service;
    return service;
}

void XApplyCostItemService::QueryParam(const QList<qav::entity::jxc::XApplyCostItemEntity*>& entities,
                                       const QMap<QString, QVariant>& params)
{
    // Set up ahead of the early return and alive until the method ends, so it spans the loads
    // below.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    using qav::core::XRelationLoader;
    if (params.isEmpty() || entities.isEmpty())
        return;
    // An application answers "aci" by loading its lines. With "ac" and "aci" both asked for,
    // passing the key on would load the lines once more below the application of a line.
    QMap<QString, QVariant> withoutItems = params;
    withoutItems.remove(QStringLiteral("aci"));
    if (params.contains(QStringLiteral("ac")))
        XRelationLoader::LoadToOne(entities, XApplyCostService::GetService(), "apply_cost_id", withoutItems,
                                   [](XApplyCostItemEntity* item, XApplyCostEntity* application) {
                                       item->SetApplyCostEntity(application);
                                   });
    if (params.contains(QStringLiteral("acim")))
        XRelationLoader::LoadToOne(entities, qav::service::material::XMaterialService::GetService(), "material_id", params,
                                   [](XApplyCostItemEntity* item, qav::entity::material::XMaterialEntity* material) {
                                       item->SetMaterialEntity(material);
                                   });
    if (params.contains(QStringLiteral("c")))
        XRelationLoader::LoadToOne(entities, qav::service::customer::XCustomerService::GetService(), "customer_id", params,
                                   [](XApplyCostItemEntity* item, qav::entity::customer::XCustomerEntity* customer) {
                                       item->SetCustomerEntity(customer);
                                   });
    // The empty map asks for no further relations of the payment; the petty-cash record below is
    // loaded the same way.
    if (params.contains(QStringLiteral("pay")))
        XRelationLoader::LoadToOne(entities, XPaymentService::GetService(), "payment_id", QMap<QString, QVariant>(),
                                   [](XApplyCostItemEntity* item, XPaymentEntity* payment) { item->SetPaymentEntity(payment); });
    if (params.contains(QStringLiteral("pc")))
        XRelationLoader::LoadToOne(entities, XPettyCashService::GetService(), "petty_cash_id", QMap<QString, QVariant>(),
                                   [](XApplyCostItemEntity* item, XPettyCashEntity* pettyCash) {
                                       item->SetPettyCashEntity(pettyCash);
                                   });
    // Storage rows refer to the line through apply_cost_item_id, so a line takes a list here.
    if (params.contains(QStringLiteral("isi")))
        XRelationLoader::LoadToMany(entities, XInStorageItemService::GetService(), QStringLiteral("apply_cost_item_id"),
                                    withoutItems, [](XApplyCostItemEntity* item, const QList<XInStorageItemEntity*>& received) {
                                        item->SetInStorageItemList(received);
                                    });
}

QList<qav::entity::jxc::XApplyCostItemEntity*> XApplyCostItemService::GetAllByInStorage(const QString& enterpriseId,
                                                                                        const QString& usersId)
{
    return qav::repository::jxc::XApplyCostItemRepository::GetRepository().GetAllByInStorage(enterpriseId, usersId);
}

QList<qav::entity::jxc::XApplyCostItemEntity*> XApplyCostItemService::GetAllByPayment(const QString& enterpriseId)
{
    return qav::repository::jxc::XApplyCostItemRepository::GetRepository().GetAllByPayment(enterpriseId);
}

bool XApplyCostItemService::ReadLines(const QList<QVariant>& ids, const QString& column, QMap<QString, QString>& values,
                                      qav::core::XInfo& info)
{
    using qav::core::NULL_STRING;
    // Cleared first, so no return path leaves entries of an earlier call.
    values.clear();
    if (ids.isEmpty())
        return true;
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("id"), qav::core::XQPO_IN, QVariant(ids), true));
    const QList<QList<QVariant>> rows = FindPropertyMList(query, {QStringLiteral("id"), column}, info);
    // Decided by the flag, because an empty row list can also mean that none of the ids is stored.
    if (!info.GetIsFunResult())
        return false;
    for (const QList<QVariant>& row : rows) {
        // A stored line gets an entry even when the column is empty, which lets the loop below
        // take a missing key as a missing line.
        const QString value = row.value(1).toString();
        values.insert(row.value(0).toString(), value.isEmpty() ? NULL_STRING : value);
    }
    // For ids 7, 8 and 9 with rows for 7 and 9, the loop stops at 8 and returns false; `values`
    // then still holds 7 and 9, so it is complete just after a true result. Repeated ids do no
    // harm, as they share one key.
    for (const QVariant& id : ids) {
        if (values.contains(id.toString()))
            continue;
        info.Append(qav::core::XLanguage::Tr(30055).arg(
            qav::core::XLanguage::Tr(1067) + QLatin1Char('[') + id.toString() + QLatin1Char(']'),
            qav::core::XLanguage::Tr(qav::entity::jxc::XApplyCostEntity().GetEntityName())));
        // The read itself succeeded, so the refusal has to be put into the flag here.
        info.SetIsFunResult(false);
        return false;
    }
    return true;
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XApplyCostItemEntity>;
