// The service singleton of the sheet optimisation jobs.
#pragma once
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_h/service/x_base_service_decl.h"

namespace qav::core::optimize {
class XSlabOptimize;
}

// Compiled once, in x_optimize_slab_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XOptimizeSlabEntity>;

namespace qav::service::produce {

// The generic service of XOptimizeSlabEntity over XOptimizeSlabRepository: loads a job with its
// demand and offcut rows and stores a finished optimisation as a new job.
class QAV_CORE_API XOptimizeSlabService : public qav::core::XBaseService<qav::entity::produce::XOptimizeSlabEntity>
{
public:
    ~XOptimizeSlabService() override;
    static XOptimizeSlabService& GetService();

    // The job with its demand and offcut rows, or null (then no row is queried). The caller owns it.
    qav::entity::produce::XOptimizeSlabEntity* GetEntity(const QString& id);
    // Stores the optimiser's settings, demands and offcuts as a new job with its rows, all in one
    // transaction: on the first failure nothing stays. True when stored; the new job's id then in
    // `newId` (when given). A null optimiser stores nothing and gives false. Every call stores a
    // further job, also under a name that exists already.
    bool SaveOptimize(qav::core::optimize::XSlabOptimize* optimize, const QString& enterpriseId,
                      QString* newId = nullptr);
    bool SaveOptimize(qav::core::optimize::XSlabOptimize* optimize, const QString& enterpriseId, QString* newId,
                      qav::core::XInfo& info);

private:
    XOptimizeSlabService();
};

} // namespace qav::service::produce
