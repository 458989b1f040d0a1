// The bar cutting of a material plan, shared by every command that makes bar jobs for a plan.
#pragma once
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/other/x_info.h"
#include <QList>
#include <QString>
#include <atomic>
#include <functional>

namespace qav::entity::material {
class XMaterialEntity;
} // namespace qav::entity::material
namespace qav::entity::produce {
class XOptimizeEntity;
} // namespace qav::entity::produce

namespace qav::core::optimize {

// Makes, cuts and prices the bar jobs of a plan: an engineering job's plan, a batch's plan and
// cutting lists, and the plans the project cost analysis regenerates all go through it, so that
// the same demands and settings give the same bars, stock lengths and rates whichever ran first.
// The threshold rule belongs here: a job whose rate stays below its material's threshold is cut
// again over the variable stock lengths of its material, and its plan line priced at that length.
class XPlanBarCutting
{
public:
    // What the jobs of a batch's cutting lists have beside those of a plan.
    struct XJobOptions
    {
        QString enterpriseId;
        // The batch the jobs are cutting lists of (empty for a plan's jobs): they carry its id as
        // their batch and plan id, and the width of their material's bar.
        QString batchId;
        // Pieces of both hands are cut (a batch's drawings count them apart), not the plan's amount.
        bool bothHands = false;
    };

    // One job per material id, in the order of first occurrence, with a demand for every material
    // of that id (length rounded to the millimetre, amount, end angles): kerf and accepted offcut
    // from the settings, the stock length, variable length range and threshold of the material's
    // project choice (settings' stock length and no threshold without one), and the parameters
    // "materialId" and "unitPrice". `progress` hears the list index of each new job's material.
    static QList<qav::entity::produce::XOptimizeEntity*>
    MakeJobs(const QList<qav::entity::material::XMaterialEntity*>& materials, const XJobOptions& options,
             const std::function<void(int)>& progress = {});

    // Cuts one job on the calling thread: at its stock length, and, when its rate then stays below
    // its threshold, once more over its variable stock lengths (the length it had is kept as the
    // parameter "defSourceMaterialLength"). Returns, cancels and reports as XLineOptimize::Begin;
    // `progress` hears 0 to 100 over both runs, `message` the optimiser's texts.
    static bool Cut(qav::entity::produce::XOptimizeEntity* job, const std::atomic_bool* cancel,
                    qav::core::XInfo* outcome, const std::function<void(int)>& progress = {},
                    const std::function<void(const QString&)>& message = {});

    // Whether the threshold rule cut the job again over variable lengths.
    static bool GetIsRecut(const qav::entity::produce::XOptimizeEntity& job);
    // The notice of a job cut again (text 10426, ":" and the job's name); empty for other jobs.
    static QString RecutNotice(const qav::entity::produce::XOptimizeEntity& job);

    // The plan line of a cut job (owner kind `type`, owner `ownerId`): its material, the stock length
    // it was cut from, the bars it uses, and the unit price of the material's stock bar, scaled to the
    // length the job was cut again at.
    static qav::entity::material::XMaterialPlanEntity* MakePlanLine(const qav::entity::produce::XOptimizeEntity& job,
                                                                    qav::core::XMaterialPlanType type,
                                                                    const QString& ownerId);
};

} // namespace qav::core::optimize
