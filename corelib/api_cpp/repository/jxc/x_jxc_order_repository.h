// Repository of the customer orders.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

// Compiled once, in x_jxc_order_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XJxcOrderEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XJxcOrderEntity; the generic members serve it.
class QAV_CORE_API XJxcOrderRepository : public qav::core::XBaseRepository<qav::entity::jxc::XJxcOrderEntity>
{
public:
    ~XJxcOrderRepository() override;
    static XJxcOrderRepository& GetRepository();

private:
    XJxcOrderRepository();
};

} // namespace qav::repository::jxc
