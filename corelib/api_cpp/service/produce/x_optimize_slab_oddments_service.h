// The service singleton of the offcut rows of sheet optimisation jobs.
#pragma once
#include "api_cpp/entity/produce/x_optimize_slab_oddments_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_optimize_slab_oddments_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XOptimizeSlabOddmentsEntity>;

namespace qav::service::produce {

// The generic service of XOptimizeSlabOddmentsEntity over XOptimizeSlabOddmentsRepository.
class QAV_CORE_API XOptimizeSlabOddmentsService : public qav::core::XBaseService<qav::entity::produce::XOptimizeSlabOddmentsEntity>
{
public:
    ~XOptimizeSlabOddmentsService() override;
    static XOptimizeSlabOddmentsService& GetService();

    // Deletes the stored rows of one job; false (with the driver's text in `info`) when the
    // statement failed.
    bool RemoveByOptimizeSlabId(const QString& optimizeSlabId, qav::core::XInfo& info);

private:
    XOptimizeSlabOddmentsService();
};

} // namespace qav::service::produce
