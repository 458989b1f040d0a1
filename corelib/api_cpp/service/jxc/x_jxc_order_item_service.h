// Service of the customer order lines.
#pragma once
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XJxcOrderItemEntity; so far its generic finders and writes.
class QAV_CORE_API XJxcOrderItemService : public qav::core::XBaseService<qav::entity::jxc::XJxcOrderItemEntity>
{
public:
    ~XJxcOrderItemService() override;
    static XJxcOrderItemService& GetService();

private:
    XJxcOrderItemService();
};

} // namespace qav::service::jxc
