// Service of the procurement inquiries.
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_procurement_inquiry_repository.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_item_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

XProcurementInquiryService::XProcurementInquiryService() : XBaseService(qav::repository::jxc::XProcurementInquiryRepository::GetRepository()) {}
XProcurementInquiryService::~XProcurementInquiryService() = default;

XProcurementInquiryService& XProcurementInquiryService::GetService()
{
    static XProcurementInquiryService service;
    return service;
}

void XProcurementInquiryService::QueryParam(const QList<qav::entity::jxc::XProcurementInquiryEntity*>& entities,
                                            const QMap<QString, QVariant>& params)
{
    using namespace qav::entity::jxc;
    if (!params.contains(QStringLiteral("pii")))
        return;
    qav::core::XRelationLoader::LoadToMany(
        entities, XProcurementInquiryItemService::GetService(), QStringLiteral("procurement_inquiry_id"), params,
        [](XProcurementInquiryEntity* inquiry, const QList<XProcurementInquiryItemEntity*>& items) {
            inquiry->SetItemList(items);
        });
}

QList<QList<QString>> XProcurementInquiryService::GetAllMaterial(const QString& enterpriseId)
{
    return qav::repository::jxc::XProcurementInquiryRepository::GetRepository().GetAllProcurementInquiryItem(enterpriseId);
}

QList<qav::entity::material::XMaterialEntity*> XProcurementInquiryService::GetMaterialByCurLowestHighest(
    const QList<qav::entity::jxc::XProcurementInquiryEntity*>& inquiries,
    const QList<qav::entity::material::XMaterialEntity*>& materials)
{
    using namespace qav::entity::jxc;
    using qav::entity::material::XMaterialEntity;
    QList<XMaterialEntity*> result;
    for (const XProcurementInquiryEntity* inquiry : inquiries) {
        for (const XProcurementInquiryItemEntity* line : inquiry->GetItemList()) {
            if (line->GetItemList().isEmpty())
                continue;
            XMaterialEntity* material = nullptr;
            for (XMaterialEntity* candidate : result) {
                if (candidate->GetId() == line->GetMaterialId()
                    && candidate->GetMaterialParam() == line->GetMaterialParam()) {
                    material = candidate;
                    break;
                }
            }
            if (!material) {
                const XMaterialEntity* source = qav::core::XRelationLoader::FindById(materials, line->GetMaterialId());
                if (!source) {
                    X_LOG_INFO << QStringLiteral("询价明细的物料不存在：") + line->GetMaterialId();
                    continue;
                }
                material = const_cast<XMaterialEntity*>(source)->Clone();
                material->SetMaterialParam(line->GetMaterialParam());
                result.append(material);
            }
            for (XProcurementInquiryReplyEntity* reply : line->GetItemList()) {
                if (!material->GetLatestPrice() || material->GetLatestPrice()->GetQuotationTime() < reply->GetQuotationTime())
                    material->SetLatestPrice(reply->Clone());
                if (!material->GetHistoricalLowestPrice()
                    || reply->GetMoneyInt64() < material->GetHistoricalLowestPrice()->GetMoneyInt64())
                    material->SetHistoricalLowestPrice(reply->Clone());
                if (!material->GetHistoricalHighestPrice()
                    || reply->GetMoneyInt64() > material->GetHistoricalHighestPrice()->GetMoneyInt64())
                    material->SetHistoricalHighestPrice(reply->Clone());
            }
        }
    }
    return result;
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryEntity>;
