// The service singleton of the demand rows of sheet optimisation jobs.
#pragma once
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_optimize_slab_demand_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XOptimizeSlabDemandEntity>;

namespace qav::service::produce {

// The generic service of XOptimizeSlabDemandEntity over XOptimizeSlabDemandRepository.
class QAV_CORE_API XOptimizeSlabDemandService : public qav::core::XBaseService<qav::entity::produce::XOptimizeSlabDemandEntity>
{
public:
    ~XOptimizeSlabDemandService() override;
    static XOptimizeSlabDemandService& GetService();

    // Deletes the stored rows of one job; false (with the driver's text in `info`) when the
    // statement failed.
    bool RemoveByOptimizeSlabId(const QString& optimizeSlabId, qav::core::XInfo& info);

private:
    XOptimizeSlabDemandService();
};

} // namespace qav::service::produce
