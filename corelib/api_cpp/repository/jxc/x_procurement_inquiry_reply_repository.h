// Repository of the procurement inquiry replies.
#pragma once
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_procurement_inquiry_reply_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XProcurementInquiryReplyEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XProcurementInquiryReplyEntity; the generic members serve it.
class QAV_CORE_API XProcurementInquiryReplyRepository : public qav::core::XBaseRepository<qav::entity::jxc::XProcurementInquiryReplyEntity>
{
public:
    ~XProcurementInquiryReplyRepository() override;
    static XProcurementInquiryReplyRepository& GetRepository();

private:
    XProcurementInquiryReplyRepository();
};

} // namespace qav::repository::jxc
