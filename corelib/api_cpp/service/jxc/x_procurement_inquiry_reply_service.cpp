// Service of the procurement inquiry replies.
#include "api_cpp/service/jxc/x_procurement_inquiry_reply_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_procurement_inquiry_reply_repository.h"

namespace qav::service::jxc {

XProcurementInquiryReplyService::XProcurementInquiryReplyService() : XBaseService(qav::repository::jxc::XProcurementInquiryReplyRepository::GetRepository()) {}
XProcurementInquiryReplyService::~XProcurementInquiryReplyService() = default;

XProcurementInquiryReplyService& XProcurementInquiryReplyService::GetService()
{
    static XProcurementInquiryReplyService service;
    return service;
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryReplyEntity>;
