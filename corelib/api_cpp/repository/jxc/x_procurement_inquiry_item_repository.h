// Repository of the procurement inquiry lines.
#pragma once
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_procurement_inquiry_item_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XProcurementInquiryItemEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XProcurementInquiryItemEntity; the generic members serve it.
class QAV_CORE_API XProcurementInquiryItemRepository : public qav::core::XBaseRepository<qav::entity::jxc::XProcurementInquiryItemEntity>
{
public:
    ~XProcurementInquiryItemRepository() override;
    static XProcurementInquiryItemRepository& GetRepository();

private:
    XProcurementInquiryItemRepository();
};

} // namespace qav::repository::jxc
