// The service singleton of the material plan lines.
#pragma once
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_h/service/x_base_service_decl.h"

// Compiled once, in x_material_plan_service.cpp.
extern template class qav::core::XBaseService<qav::entity::material::XMaterialPlanEntity>;

namespace qav::service::material {

// The generic service of XMaterialPlanEntity over XMaterialPlanRepository.
class QAV_CORE_API XMaterialPlanService : public qav::core::XBaseService<qav::entity::material::XMaterialPlanEntity>
{
public:
    ~XMaterialPlanService() override;
    static XMaterialPlanService& GetService();

    // Keys: "mpo" the newest optimisation job of each plan (none: the plan's job is dropped); each
    // job object goes to one plan (another plan object of the same id gets a copy), jobs no plan takes are
    // deleted; "mpe" the engineering job and "mpb" the batch, a copy each. Every plan
    // keeps its state (XRelationLoader::XKeptStates).
    void QueryParam(const QList<qav::entity::material::XMaterialPlanEntity*>& entities,
                    const QMap<QString, QVariant>& params) override;

    // Removes the plan lines `lineIds` and the bar optimisation jobs cut for them (a job keeps its
    // demands and results in its own row), in one transaction that joins the caller's: every plan
    // that replaces or drops lines goes through here, so no job is left naming a line that is gone.
    // The jobs go first: without a local transaction a refused statement leaves lines, never jobs
    // without their line. The database's outcome; an empty list removes nothing.
    bool RemoveLinesWithJobs(const QList<QVariant>& lineIds, qav::core::XInfo& info);

private:
    XMaterialPlanService();
};

} // namespace qav::service::material
