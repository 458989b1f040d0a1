// Service of the procurement inquiry lines.
#include "api_cpp/service/jxc/x_procurement_inquiry_item_service.h"
#include "api_cpp/repository/jxc/x_procurement_inquiry_item_repository.h"

namespace qav::service::jxc {

XProcurementInquiryItemService::XProcurementInquiryItemService() : XBaseService(qav::repository::jxc::XProcurementInquiryItemRepository::GetRepository()) {}
XProcurementInquiryItemService::~XProcurementInquiryItemService() = default;

XProcurementInquiryItemService& XProcurementInquiryItemService::GetService()
{
    static XProcurementInquiryItemService service;
    return service;
}

} // namespace qav::service::jxc
