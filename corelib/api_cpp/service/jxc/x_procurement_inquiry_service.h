// Service of the procurement inquiries.
#pragma once
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XProcurementInquiryEntity; so far its generic finders and writes.
class QAV_CORE_API XProcurementInquiryService : public qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryEntity>
{
public:
    ~XProcurementInquiryService() override;
    static XProcurementInquiryService& GetService();

private:
    XProcurementInquiryService();
};

} // namespace qav::service::jxc
