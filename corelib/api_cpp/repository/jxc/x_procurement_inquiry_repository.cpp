// Repository of the procurement inquiries.
#include "api_cpp/repository/jxc/x_procurement_inquiry_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XProcurementInquiryEntity)

namespace qav::repository::jxc {

XProcurementInquiryRepository::XProcurementInquiryRepository() = default;
XProcurementInquiryRepository::~XProcurementInquiryRepository() = default;

XProcurementInquiryRepository& XProcurementInquiryRepository::GetRepository()
{
    static XProcurementInquiryRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XProcurementInquiryEntity>;
