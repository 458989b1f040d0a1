// Repository of the customer order lines.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_jxc_order_item_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XJxcOrderItemEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XJxcOrderItemEntity; the generic members serve it.
class QAV_CORE_API XJxcOrderItemRepository : public qav::core::XBaseRepository<qav::entity::jxc::XJxcOrderItemEntity>
{
public:
    ~XJxcOrderItemRepository() override;
    static XJxcOrderItemRepository& GetRepository();

private:
    XJxcOrderItemRepository();
};

} // namespace qav::repository::jxc
