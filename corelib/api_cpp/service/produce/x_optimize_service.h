// The service singleton of the bar optimisation jobs.
#pragma once
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include "api_h/service/x_result.h"

// Compiled once, in x_optimize_service.cpp.
extern template class qav::core::XBaseService<qav::entity::produce::XOptimizeEntity>;

namespace qav::service::produce {

// The generic service of XOptimizeEntity over XOptimizeRepository: bar optimisation jobs found by
// the names a user types and loaded with their material plan.
class QAV_CORE_API XOptimizeService : public qav::core::XBaseService<qav::entity::produce::XOptimizeEntity>
{
public:
    ~XOptimizeService() override;
    static XOptimizeService& GetService();

    // The job `name` of the batch `batchName` of the enterprise's project `projectName`, in
    // `result`: flag false with text 10233 when there is no such batch; else flag true and the job
    // (at most one), or the "no information" text when the batch has no such job.
    void GetEntityByName(const QString& enterpriseId, const QString& projectName, const QString& batchName,
                         const QString& name, qav::core::XResult<qav::entity::produce::XOptimizeEntity>& result);

    // Keys: "omp" the material plan (a copy per job; the plans are loaded further with the keys
    // but "mpo"); "iod" rebuilds each job's lists from its stored data. Every job keeps its state (XRelationLoader::XKeptStates)
    // and reacts to its own changes: the job is connected once however often it is loaded.
    void QueryParam(const QList<qav::entity::produce::XOptimizeEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

private:
    XOptimizeService();
};

} // namespace qav::service::produce
