// Service of the procurement inquiry lines.
#pragma once
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_procurement_inquiry_item_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryItemEntity>;

namespace qav::service::jxc {

// Process-wide service of XProcurementInquiryItemEntity: the lines' replies and materials.
class QAV_CORE_API XProcurementInquiryItemService : public qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryItemEntity>
{
public:
    ~XProcurementInquiryItemService() override;
    static XProcurementInquiryItemService& GetService();

    // Keys: "pir" the replies; "piim" a copy of the line's material out of the material list
    // (QList<XMaterialEntity*>) that the caller stored under the key (anything else: none).
    void QueryParam(const QList<qav::entity::jxc::XProcurementInquiryItemEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XProcurementInquiryItemService();
};

} // namespace qav::service::jxc
