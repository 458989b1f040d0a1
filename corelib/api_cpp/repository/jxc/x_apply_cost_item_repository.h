// Repository of the cost application lines.
#pragma once
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::jxc {

// Process-wide repository of XApplyCostItemEntity; the generic members serve it.
class QAV_CORE_API XApplyCostItemRepository : public qav::core::XBaseRepository<qav::entity::jxc::XApplyCostItemEntity>
{
public:
    ~XApplyCostItemRepository() override;
    static XApplyCostItemRepository& GetRepository();

private:
    XApplyCostItemRepository();
};

} // namespace qav::repository::jxc
