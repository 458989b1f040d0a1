// The service singleton of the sheet optimisation jobs.
#pragma once
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::produce {

// The generic service of XOptimizeSlabEntity over XOptimizeSlabRepository.
class QAV_CORE_API XOptimizeSlabService : public qav::core::XBaseService<qav::entity::produce::XOptimizeSlabEntity>
{
public:
    ~XOptimizeSlabService() override;
    static XOptimizeSlabService& GetService();

private:
    XOptimizeSlabService();
};

} // namespace qav::service::produce
