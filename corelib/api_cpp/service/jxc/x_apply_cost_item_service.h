// Service of the cost application lines.
#pragma once
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XApplyCostItemEntity; so far its generic finders and writes.
class QAV_CORE_API XApplyCostItemService : public qav::core::XBaseService<qav::entity::jxc::XApplyCostItemEntity>
{
public:
    ~XApplyCostItemService() override;
    static XApplyCostItemService& GetService();

private:
    XApplyCostItemService();
};

} // namespace qav::service::jxc
