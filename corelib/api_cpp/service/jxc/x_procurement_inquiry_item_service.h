// Service of the procurement inquiry lines.
#pragma once
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XProcurementInquiryItemEntity; so far its generic finders and writes.
class QAV_CORE_API XProcurementInquiryItemService : public qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryItemEntity>
{
public:
    ~XProcurementInquiryItemService() override;
    static XProcurementInquiryItemService& GetService();

private:
    XProcurementInquiryItemService();
};

} // namespace qav::service::jxc
