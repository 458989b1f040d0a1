// Service of the procurement inquiry lines.
#include "api_cpp/service/jxc/x_procurement_inquiry_item_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_procurement_inquiry_item_repository.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_reply_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

// Attaches replies and materials to inquiry lines, each from a different source. Replies are read
// through the reply service by the line's id, while materials are picked from a list the caller
// has put into the parameter map, so no material is read through a service here. The two keys are
// independent, and either may be given alone.
XProcurementInquiryItemService::XProcurementInquiryItemService() : XBaseService(qav::repository::jxc::XProcurementInquiryItemRepository::GetRepository()) {}
XProcurementInquiryItemService::~XProcurementInquiryItemService() = default;

XProcurementInquiryItemService& XProcurementInquiryItemService::GetService()
{
    static XProcurementInquiryItemService service;
    return service;
}

void XProcurementInquiryItemService::QueryParam(const QList<qav::entity::jxc::XProcurementInquiryItemEntity*>& entities,
                                                const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    using qav::entity::material::XMaterialEntity;
    if (params.isEmpty() || entities.isEmpty())
        return;
    // The replies are loaded with an empty map, so none of the caller's keys reach them.
    if (params.contains(QStringLiteral("pir")))
        qav::core::XRelationLoader::LoadToMany(
            entities, XProcurementInquiryReplyService::GetService(), QStringLiteral("procurement_inquiry_item_id"),
            QMap<QString, QVariant>(), [](XProcurementInquiryItemEntity* line, const QList<XProcurementInquiryReplyEntity*>& replies) {
                line->SetItemList(replies);
            });
    const QVariant given = params.value(QStringLiteral("piim"));
    // canConvert alone would also accept a type that QVariant can merely convert, so the exact
    // type is compared too. With the key absent, `given` is invalid, the test fails and the lines
    // keep the material they had.
    if (given.canConvert<QList<XMaterialEntity*>>() && given.userType() == qMetaTypeId<QList<XMaterialEntity*>>()) {
        const QList<XMaterialEntity*> materials = given.value<QList<XMaterialEntity*>>();
        for (XProcurementInquiryItemEntity* line : entities) {
            // Several lines may name the same material, so each gets its own clone and the
            // caller's list keeps its objects. A line with no match is left as it was.
            if (XMaterialEntity* material = qav::core::XRelationLoader::FindById(materials, line->GetMaterialId()))
                line->SetMaterialEntity(material->Clone());
        }
    }
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryItemEntity>;
