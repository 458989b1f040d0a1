// Material plan generation of a production batch: evaluate the window type of every drawing's
// instance, collect the placed materials, group them into plan lines and store them whole in place
// of the stored plan.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_builder.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::produce {

using qav::core::XInfo;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanBuilder;
using qav::entity::material::XMaterialPlanEntity;

namespace {

// Turns the drawings of a batch into a material plan in two steps, preparing and storing, which
// GenerateMaterialPlan chains. Preparing evaluates each drawing's window type, collects its
// materials, sorts them into kinds and builds plan lines, with the bars to optimise handed out
// separately. Storing writes the lines and cutting jobs and only then replaces the plan in memory.
// Errors travel through the shared info object, whose result flag decides after each call whether
// to go on. When collecting fails, whatever was gathered so far is freed, so the caller gets no
// partial plan.
const QString PROGRESS_TITLE = QStringLiteral("查询生产批次物品");

// Frees what was collected and puts `prefix` and a line break before the window type's message.
void Fail(QList<XMaterialEntity*>& collected, const QString& prefix, XInfo& info)
{
    // The collected materials belong to this run until they are classified, so a failure has to
    // free them; clearing the list keeps the caller from seeing dead pointers.
    qDeleteAll(collected);
    collected.clear();
    info.SetIsFunResult(false);
    // Prepending works backwards: the line break goes in first and the prefix second, so the text
    // reads prefix, line break, earlier message.
    info.Prepend(XInfo::LINE_BREAK);
    info.Prepend(prefix);
}

} // namespace

bool XBatchEntity::CollectMaterials(const qav::entity::customer::XMaterialPlanSource& source,
                                    QList<XMaterialEntity*>& collected, XInfo& info)
{
    for (XProcessDrawEntity* drawing : qAsConst(processDraws_)) {
        auto* doorWindow = drawing->GetDoorWindowEntity();
        auto* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
        // Covers both a drawing without an instance and an instance without a window type.
        // Materials from earlier drawings are dropped too, because a plan covering part of the
        // batch is not wanted.
        if (!windowType) {
            qDeleteAll(collected);
            collected.clear();
            info.SetIsFunResult(false);
            info.Append(QStringLiteral("查询生产批次物品，加工图纸未加载实例或模型：") + drawing->GetNameAndParent());
            X_LOG_INFO << info.GetInfo();
            return false;
        }
        source.evaluate(windowType, info);
        if (!info.GetIsFunResult()) {
            // Which instance could not be built: project, batch, drawing and instance.
            info.Prepend(XInfo::LINE_BREAK);
            // This goes in before Fail adds its prefix, so the final message has three parts on
            // separate lines: what failed, the position, and the reason left by the evaluation.
            info.Prepend(QStringLiteral("位置：") + drawing->GetNameAndParent() + QLatin1Char('-') + doorWindow->GetName());
            Fail(collected, QStringLiteral("查询生产批次物品，模型公式计算失败："), info);
            info.SetCommandType(306);
            info.AppendParam(QStringLiteral("curEntityId"), windowType->GetId());
            return false;
        }
        info.AppendParam(QStringLiteral("isPm"), true);
        // A list per drawing keeps the current results apart until they are known to be good; on
        // failure they are freed here, as Fail knows only those already in `collected`.
        QList<XMaterialEntity*> materials;
        source.collect(windowType, materials, info);
        if (!info.GetIsFunResult()) {
            qDeleteAll(materials);
            Fail(collected, QStringLiteral("查询生产批次物品，获取模型物品失败："), info);
            info.SetWarning();
            return false;
        }
        collected += materials;
    }
    return true;
}

void XBatchEntity::GenerateMaterialPlan(XInfo& info)
{
    GenerateMaterialPlan(info, qav::entity::customer::XEngineeringEntity::GetDefaultMaterialPlanSource());
}

void XBatchEntity::GenerateMaterialPlan(XInfo& info, const qav::entity::customer::XMaterialPlanSource& source)
{
    // Both steps are passed as callbacks that write to the same info. The store step passes an
    // empty job list, since this path stores no cutting lists.
    XMaterialPlanBuilder::GenerateUncut(
        [&](QList<XMaterialPlanEntity*>& lines, QList<XMaterialEntity*>& bars) {
            return PrepareMaterialPlan(lines, bars, info, source);
        },
        [&](QList<XMaterialPlanEntity*>& lines) { return StoreMaterialPlan(lines, {}, info); }, info);
}

bool XBatchEntity::PrepareMaterialPlan(QList<XMaterialPlanEntity*>& lines, QList<XMaterialEntity*>& bars, XInfo& info)
{
    return PrepareMaterialPlan(lines, bars, info, qav::entity::customer::XEngineeringEntity::GetDefaultMaterialPlanSource());
}

bool XBatchEntity::PrepareMaterialPlan(QList<XMaterialPlanEntity*>& lines, QList<XMaterialEntity*>& bars, XInfo& info,
                                       const qav::entity::customer::XMaterialPlanSource& source)
{
    // Only the parent project counts here, so SetParentProject must have been called with a
    // project whose enterprise is loaded; a project set through SetProjectEntity is not consulted.
    // The enterprise supplies the material types for sorting.
    qav::entity::customer::XEnterpriseEntity* enterprise =
        parentProject_ ? parentProject_->GetEnterpriseEntity() : nullptr;
    if (!enterprise) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("需要加载父对象，项目实体，企业实体"));
        X_LOG_INFO << QStringLiteral("需要加载父对象，项目实体，企业实体");
        return false;
    }
    const QString progressId = GetNewId();
    emit SendInitProgress(progressId, PROGRESS_TITLE, 10);
    // Clears a failure left in info by earlier work, because CollectMaterials judges each
    // evaluation and collection by this flag.
    info.SetIsFunResult(true);
    QList<XMaterialEntity*> collected;
    if (!CollectMaterials(source, collected, info))
        return false;
    emit SendInitProgress(progressId, PROGRESS_TITLE, 30);

    // From here on there is no failure exit, so `lines` and `bars` are either both filled or,
    // after a return above, both as the caller passed them.
    XMaterialPlanBuilder::Kinds kinds =
        XMaterialPlanBuilder::Classify(collected, enterprise->GetMaterialTypeList(), false);
    XMaterialPlanBuilder::BuildLines(1, GetId(), kinds, lines,
                                     [&](int value) { emit SendInitProgress(progressId, PROGRESS_TITLE, value); });
    // Appended, not assigned, so bars the caller already holds stay in the list; the added ones
    // become the caller's to free.
    bars += kinds.optimize;
    info.SetIsFunResult(true);
    return true;
}

bool XBatchEntity::StoreMaterialPlan(QList<XMaterialPlanEntity*>& lines,
                                     const QList<qav::entity::produce::XOptimizeEntity*>& jobs, XInfo& info)
{
    // The store runs before memory is touched: if it fails, materialPlans_ still holds the old
    // plan and `lines` still belongs to the caller.
    if (!XMaterialPlanBuilder::StorePlanWhole(XMaterialPlanBuilder::PlanOf(1, GetId(), materialPlans_, lines, jobs),
                                              XMaterialPlanBuilder::GetStoreFailureText(1), info))
        return false;
    // The batch now owns the lines. The caller's list still contains the same pointers and must
    // not delete them.
    SetMaterialPlanList(lines);
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::entity::produce
