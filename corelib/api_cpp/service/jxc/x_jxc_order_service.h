// Service of the customer orders.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XJxcOrderEntity; so far its generic finders and writes.
class QAV_CORE_API XJxcOrderService : public qav::core::XBaseService<qav::entity::jxc::XJxcOrderEntity>
{
public:
    ~XJxcOrderService() override;
    static XJxcOrderService& GetService();

private:
    XJxcOrderService();
};

} // namespace qav::service::jxc
