// Service of the procurement inquiries.
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_cpp/repository/jxc/x_procurement_inquiry_repository.h"

namespace qav::service::jxc {

XProcurementInquiryService::XProcurementInquiryService() : XBaseService(qav::repository::jxc::XProcurementInquiryRepository::GetRepository()) {}
XProcurementInquiryService::~XProcurementInquiryService() = default;

XProcurementInquiryService& XProcurementInquiryService::GetService()
{
    static XProcurementInquiryService service;
    return service;
}

} // namespace qav::service::jxc
