// Repository of the procurement inquiry lines.
#include "api_cpp/repository/jxc/x_procurement_inquiry_item_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XProcurementInquiryItemEntity)

namespace qav::repository::jxc {

XProcurementInquiryItemRepository::XProcurementInquiryItemRepository() = default;
XProcurementInquiryItemRepository::~XProcurementInquiryItemRepository() = default;

XProcurementInquiryItemRepository& XProcurementInquiryItemRepository::GetRepository()
{
    static XProcurementInquiryItemRepository repository;
    return repository;
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XProcurementInquiryItemEntity>;
