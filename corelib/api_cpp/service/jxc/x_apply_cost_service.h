// Service of the cost applications.
#pragma once
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::jxc {

// Process-wide service of XApplyCostEntity; so far its generic finders and writes.
class QAV_CORE_API XApplyCostService : public qav::core::XBaseService<qav::entity::jxc::XApplyCostEntity>
{
public:
    ~XApplyCostService() override;
    static XApplyCostService& GetService();

private:
    XApplyCostService();
};

} // namespace qav::service::jxc
