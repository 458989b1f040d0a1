// Repository of the procurement inquiries.
#pragma once
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::jxc {

// Process-wide repository of XProcurementInquiryEntity; the generic members serve it.
class QAV_CORE_API XProcurementInquiryRepository : public qav::core::XBaseRepository<qav::entity::jxc::XProcurementInquiryEntity>
{
public:
    ~XProcurementInquiryRepository() override;
    static XProcurementInquiryRepository& GetRepository();

private:
    XProcurementInquiryRepository();
};

} // namespace qav::repository::jxc
