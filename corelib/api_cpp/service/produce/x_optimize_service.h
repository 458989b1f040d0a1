// The service singleton of the bar optimisation jobs.
#pragma once
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_h/service/x_base_service.h"

namespace qav::service::produce {

// The generic service of XOptimizeEntity over XOptimizeRepository.
class QAV_CORE_API XOptimizeService : public qav::core::XBaseService<qav::entity::produce::XOptimizeEntity>
{
public:
    ~XOptimizeService() override;
    static XOptimizeService& GetService();

private:
    XOptimizeService();
};

} // namespace qav::service::produce
