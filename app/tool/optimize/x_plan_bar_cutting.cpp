// The bar cutting of a material plan, shared by every command that makes bar jobs for a plan.
#include "tool/optimize/x_plan_bar_cutting.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "tool/optimize/x_line_optimize.h"
#include <QSet>

namespace qav::core::optimize {

using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::produce::XOptimizeEntity;

namespace {
// These keys are the only link between the steps: MakeJobs stores the first two, Cut stores the
// third, and MakePlanLine reads all three back from the job. The third is written only before a
// second run, so its presence also marks a recut job.
const QString MATERIAL_ID = QStringLiteral("materialId");
const QString UNIT_PRICE = QStringLiteral("unitPrice");
const QString FIRST_LENGTH = QStringLiteral("defSourceMaterialLength");

// One run of the optimiser over the job, its progress mapped onto [from, from + span].
bool RunOnce(XOptimizeEntity* job, const std::atomic_bool* cancel, XInfo* outcome, int from, int span,
             const std::function<void(int)>& progress, const std::function<void(const QString&)>& message)
{
    // The optimiser lives only for this call, and its connections end with it. The lambdas hold
    // references to the caller's callbacks, which stay valid because Begin runs synchronously.
    XLineOptimize optimize;
    QObject::connect(&optimize, &XLineOptimize::SendProgressOf, &optimize,
                     [&progress, from, span](int ratio) {
                         // Both callbacks default to an empty std::function, and calling one would
                         // throw. The division is integral: with from 50 and span 50, a ratio of
                         // 33 reports 50 + 1650 / 100 = 66.
                         if (progress)
                             progress(from + ratio * span / 100);
                     },
                     Qt::DirectConnection);
    QObject::connect(&optimize, &XLineOptimize::SendCommandMsg, &optimize,
                     [&message](const QString& text) {
                         if (message)
                             message(text);
                     },
                     Qt::DirectConnection);
    return optimize.Begin(job, cancel, outcome);
}
} // namespace

QList<XOptimizeEntity*> XPlanBarCutting::MakeJobs(const QList<XMaterialEntity*>& materials, const XJobOptions& options,
                                                  const std::function<void(int)>& progress)
{
    auto& settings = qav::service::ui::XUiConfigService::GetService();
    const int stock = settings.GetIntVal(300);
    const int kerf = settings.GetIntVal(301);
    const int offcut = settings.GetIntVal(302);
    const bool batch = !options.batchId.isEmpty();
    QList<XOptimizeEntity*> jobs;
    QSet<QString> seen;
    for (int index = 0; index < materials.size(); ++index) {
        const XMaterialEntity* material = materials[index];
        // Null entries and repeated ids are passed over but still advance the index, so for
        // materials A, A, B progress hears 0 and then 2.
        if (!material || seen.contains(material->GetId()))
            continue;
        seen.insert(material->GetId());
        if (progress)
            progress(index);
        auto* job = new XOptimizeEntity(options.enterpriseId, batch ? options.batchId : NULL_STRING, QString(), stock,
                                        kerf, offcut, false, true);
        // Scans the whole list again, so repeats further down join this job. Each occurrence
        // becomes its own demand, and equal lengths are not merged here.
        for (const XMaterialEntity* piece : materials)
            if (piece && piece->GetId() == material->GetId())
                job->AppendDemand(XGeometricTool::RoundMm(piece->GetLength()),
                                  options.bothHands ? piece->GetRightAndLeftAmound() : piece->GetRightAmound(),
                                  piece->GetBeginAngle(), piece->GetEndAngle());
        job->SetName(material->GetName() + QStringLiteral("(") + material->GetCode() + QStringLiteral(")")
                     + XLanguage::Tr(87));
        // Replaces the settings' stock length given to the constructor.
        job->SetSourceMaterialLength(XGeometricTool::RoundMm(material->GetDefOptimizeLength()));
        if (const auto* chosen = material->GetProjectMaterialEntity()) {
            job->SetMinElongate(chosen->GetOptimizeMinElongate());
            job->SetMaxElongate(chosen->GetOptimizeMaxElongate());
            job->SetOptimizeThreshold(chosen->GetOptimizeThreshold());
        }
        if (batch) {
            job->SetBatchId(options.batchId);
            job->SetLineWidth(material->GetWidth());
        }
        // MakePlanLine receives only the job, so the material's id and price must travel with it.
        job->AppendParam(MATERIAL_ID, material->GetId());
        job->AppendParam(UNIT_PRICE, material->GetUnitPrice());
        jobs.append(job);
    }
    return jobs;
}

bool XPlanBarCutting::Cut(XOptimizeEntity* job, const std::atomic_bool* cancel, XInfo* outcome,
                          const std::function<void(int)>& progress, const std::function<void(const QString&)>& message)
{
    // A null job has no threshold to read, so it goes straight to the optimiser with the full
    // progress range.
    if (!job)
        return RunOnce(job, cancel, outcome, 0, 100, progress, message);
    // A job that chose its stock range itself (is_elongate already) is cut as it asks, once.
    const bool mayRecut = job->GetOptimizeThreshold() > 0 && !job->GetIsElongate();
    const bool cut = RunOnce(job, cancel, outcome, 0, mayRecut ? 50 : 100, progress, message);
    // The threshold is a fraction and the rate a percentage: 0.9 asks for 90, so a rate of 88.5 is
    // cut again and exactly 90 is not. Cancellation is tested before the job is changed, so a run
    // cancelled here leaves it unmarked.
    if (!mayRecut || (cancel && cancel->load()) || job->GetOptimizeRate() >= job->GetOptimizeThreshold() * 100.0)
        return cut;
    // The flag also makes a later Cut of this job run only once. The old length must be saved
    // before the second run, which may set another stock length.
    job->SetIsElongate(true);
    job->AppendParam(FIRST_LENGTH, job->GetSourceMaterialLength());
    // The result of the first run is dropped; the caller gets only this one.
    return RunOnce(job, cancel, outcome, 50, 50, progress, message);
}

bool XPlanBarCutting::GetIsRecut(const XOptimizeEntity& job)
{
    // The flag alone is not enough, since a job may arrive with variable lengths already
    // requested; only Cut adds the saved length.
    return job.GetIsElongate() && job.GetParam(FIRST_LENGTH).isValid();
}

QString XPlanBarCutting::RecutNotice(const XOptimizeEntity& job)
{
    return GetIsRecut(job) ? XLanguage::Tr(10426) + QStringLiteral(":") + job.GetName() : QString();
}

XMaterialPlanEntity* XPlanBarCutting::MakePlanLine(const XOptimizeEntity& job, XMaterialPlanType type,
                                                   const QString& ownerId)
{
    double unitPrice = job.GetParam(UNIT_PRICE).toDouble();
    const double first = job.GetParam(FIRST_LENGTH).toDouble();
    // Scales the price in proportion to length: 60 for a 6000 bar becomes 60 / 6000 * 7200 = 72
    // when recut at 7200. A zero or absent first length leaves the price as it is and avoids a
    // division by zero.
    if (GetIsRecut(job) && first > 0)
        unitPrice = unitPrice / first * double(job.GetSourceMaterialLength());
    return new XMaterialPlanEntity(type, ownerId, job.GetParam(MATERIAL_ID).toString(), job.GetSourceMaterialLength(), 0,
                                   job.GetResultSumAmound(), unitPrice, true, QString());
}

} // namespace qav::core::optimize
