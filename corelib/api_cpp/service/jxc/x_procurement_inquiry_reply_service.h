// Service of the procurement inquiry replies.
#pragma once
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_procurement_inquiry_reply_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryReplyEntity>;

namespace qav::service::jxc {

// Process-wide service of XProcurementInquiryReplyEntity; so far its generic finders and writes.
class QAV_CORE_API XProcurementInquiryReplyService : public qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryReplyEntity>
{
public:
    ~XProcurementInquiryReplyService() override;
    static XProcurementInquiryReplyService& GetService();

private:
    XProcurementInquiryReplyService();
};

} // namespace qav::service::jxc
