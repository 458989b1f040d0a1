// Repository of the procurement inquiry replies.
#include "api_cpp/repository/jxc/x_procurement_inquiry_reply_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XProcurementInquiryReplyEntity)

namespace qav::repository::jxc {

XProcurementInquiryReplyRepository::XProcurementInquiryReplyRepository() = default;
XProcurementInquiryReplyRepository::~XProcurementInquiryReplyRepository() = default;

XProcurementInquiryReplyRepository& XProcurementInquiryReplyRepository::GetRepository()
{
    static XProcurementInquiryReplyRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XProcurementInquiryReplyEntity>;
