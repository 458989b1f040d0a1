// The service singleton of XProjectCostEntity.
#pragma once
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_project_cost_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XProjectCostEntity>;

namespace qav::service::produce {

// The generic service of XProjectCostEntity over XProjectCostRepository.
class QAV_CORE_API XProjectCostService : public qav::core::XBaseService<qav::entity::produce::XProjectCostEntity>
{
public:
    ~XProjectCostService() override;
    static XProjectCostService& GetService();

private:
    XProjectCostService();
};

} // namespace qav::service::produce
