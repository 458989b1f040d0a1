// Repository of the cost applications.
#pragma once
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::repository::jxc {

// Process-wide repository of XApplyCostEntity; the generic members serve it.
class QAV_CORE_API XApplyCostRepository : public qav::core::XBaseRepository<qav::entity::jxc::XApplyCostEntity>
{
public:
    ~XApplyCostRepository() override;
    static XApplyCostRepository& GetRepository();

private:
    XApplyCostRepository();
};

} // namespace qav::repository::jxc
