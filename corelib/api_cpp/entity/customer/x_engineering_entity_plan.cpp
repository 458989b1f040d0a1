// Material plan generation of an engineering job: evaluate the instances, collect their materials,
// group them into plan lines and store them whole in place of the stored plan.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_builder.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::customer {

using qav::core::XInfo;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanBuilder;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {

// Turns the instances of a job into material plan lines and, if wanted, stores them as its plan.
// PrepareMaterialPlan needs the enterprise of the parent project for its material types, has
// CollectMaterials evaluate and gather instance by instance, and lets XMaterialPlanBuilder sort
// the result and build the lines. StoreMaterialPlan then writes to the database before it touches
// the plan in memory. GetMaterialPlan takes a shorter path, with the types given by the caller and
// neither evaluation nor storing. The steps share one XInfo, whose result flag decides whether the
// work goes on.
const QString PROGRESS_TITLE = QStringLiteral("查询工程物品");

} // namespace

// Works all or nothing: on failure the materials gathered so far are deleted and the list is
// emptied, on success they pass to the caller. The flag in `info` must be true on entry, because
// without evaluation nothing sets it before the first test, and an old false would fail the first
// instance. A job without instances succeeds with nothing collected.
bool XEngineeringEntity::CollectMaterials(const XMaterialPlanSource& source, bool evaluate,
                                          QList<XMaterialEntity*>& collected, XInfo& info)
{
    for (XDoorWindowEntity* doorWindow : qAsConst(doorWindows_)) {
        auto* windowType = doorWindow->GetWindowTypeEntity();
        // A missing window type takes the same exit as a failed evaluation, so windowType is not
        // null once collecting starts.
        if (!windowType) {
            info.SetIsFunResult(false);
            info.Append(QStringLiteral("实例没有模型：") + doorWindow->GetName());
        } else if (evaluate) {
            source.evaluate(windowType, info);
        }
        if (!info.GetIsFunResult()) {
            qDeleteAll(collected);
            collected.clear();
            if (evaluate) {
                // Which instance could not be built: project, job and instance.
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                // Each Prepend goes in front of the last, so the parts are added in reverse: the
                // finished text reads heading, location, then the reason already there. Project
                // "P", job "J" and instance "D1" give the location "P-J-D1".
                info.Prepend(QStringLiteral("位置：")
                             + (parentProject_ ? parentProject_->GetName() + QLatin1Char('-') : QString()) + GetName()
                             + QLatin1Char('-') + doorWindow->GetName());
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("查询工程物品出现异常，模型公式计算失败："));
                info.SetCommandType(306);
                // Without a window type there is no id to pass on, and reading it would
                // dereference null.
                if (windowType)
                    info.AppendParam(QStringLiteral("curEntityId"), windowType->GetId());
            } else {
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("位置：") + GetName() + QLatin1Char('-') + doorWindow->GetName());
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("获取工程物品时出现异常"));
            }
            return false;
        }
        // Set before collecting, since `collect` receives the same `info`.
        if (evaluate)
            info.AppendParam(QStringLiteral("isPm"), true);
        QList<XMaterialEntity*> materials;
        source.collect(windowType, materials, info);
        if (!info.GetIsFunResult()) {
            // A failing `collect` may already have added some materials. They are not yet in
            // `collected`, so both lists have to be freed.
            qDeleteAll(materials);
            qDeleteAll(collected);
            collected.clear();
            if (evaluate) {
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("生成工程物品计划出现异常，获取模型物品失败："));
                info.SetWarning();
            } else {
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("位置：") + GetName() + QLatin1Char('-') + doorWindow->GetName());
                info.Prepend(qav::core::XInfo::LINE_BREAK);
                info.Prepend(QStringLiteral("获取工程物品时出现异常"));
            }
            return false;
        }
        // Only the pointers move; from here on `collected` answers for deleting them.
        collected += materials;
    }
    return true;
}

bool XEngineeringEntity::StoreMaterialPlan(QList<XMaterialPlanEntity*>& lines,
                                           const QList<qav::entity::produce::XOptimizeEntity*>& jobs, XInfo& info)
{
    // The database comes first. If storing fails, the return below leaves materialPlans_ as it was
    // and the new lines with the caller.
    if (!XMaterialPlanBuilder::StorePlanWhole(XMaterialPlanBuilder::PlanOf(0, GetId(), materialPlans_, lines, jobs),
                                              XMaterialPlanBuilder::GetStoreFailureText(0), info))
        return false;
    // Frees the old lines and takes the new ones. `lines` is not emptied and still holds the same
    // pointers, so the caller must not delete them after success.
    SetMpList(lines);
    info.SetIsFunResult(true);
    return true;
}

void XEngineeringEntity::GenerateMaterialPlan(XInfo& info) { GenerateMaterialPlan(info, GetDefaultMaterialPlanSource()); }

void XEngineeringEntity::GenerateMaterialPlan(XInfo& info, const XMaterialPlanSource& source)
{
    // Both steps hold references to `info` and `source`, so they must not be kept beyond this
    // call. The empty list passed to StoreMaterialPlan means that no cutting lists are stored.
    XMaterialPlanBuilder::GenerateUncut(
        [&](QList<XMaterialPlanEntity*>& lines, QList<XMaterialEntity*>& bars) {
            return PrepareMaterialPlan(lines, bars, info, source);
        },
        [&](QList<XMaterialPlanEntity*>& lines) { return StoreMaterialPlan(lines, {}, info); }, info);
}

bool XEngineeringEntity::PrepareMaterialPlan(QList<XMaterialPlanEntity*>& lines, QList<XMaterialEntity*>& bars,
                                             XInfo& info)
{
    return PrepareMaterialPlan(lines, bars, info, GetDefaultMaterialPlanSource());
}

bool XEngineeringEntity::PrepareMaterialPlan(QList<XMaterialPlanEntity*>& lines, QList<XMaterialEntity*>& bars,
                                             XInfo& info, const XMaterialPlanSource& source)
{
    // Only the parent project counts here; unlike in GetParentByEnterprise, an owned project_ is
    // not tried.
    XEnterpriseEntity* enterprise = parentProject_ ? parentProject_->GetEnterpriseEntity() : nullptr;
    if (!enterprise) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("需要加载父对象，项目实体，企业实体"));
        X_LOG_INFO << QStringLiteral("需要加载父对象，项目实体，企业实体");
        return false;
    }
    const QList<XMaterialTypeEntity*> types = enterprise->GetMaterialTypeList();
    // One id goes with every progress signal of this run, the first one here and those sent while
    // the lines are built.
    const QString progressId = GetNewId();
    emit SendInitProgress(progressId, PROGRESS_TITLE, 10);
    info.AppendParam(QStringLiteral("useDwProposePv"), true);
    // Clears a false left in `info` by earlier work, which CollectMaterials would take for a
    // failure.
    info.SetIsFunResult(true);

    QList<XMaterialEntity*> collected;
    // Nothing needs freeing on this exit: `collected` is already empty, and `lines` and `bars`
    // have not been touched.
    if (!CollectMaterials(source, true, collected, info)) {
        info.SetIsFunResult(false);
        return false;
    }
    XMaterialPlanBuilder::Kinds kinds = XMaterialPlanBuilder::Classify(collected, types, false);
    XMaterialPlanBuilder::BuildLines(0, GetId(), kinds, lines,
                                     [&](int value) { emit SendInitProgress(progressId, PROGRESS_TITLE, value); });
    // Appended, so materials already in the caller's list stay there.
    bars += kinds.optimize;
    info.SetIsFunResult(true);
    return true;
}

XEngineeringEntity& XEngineeringEntity::GetMaterialPlan(QList<XMaterialPlanEntity*>& plans,
                                                        const QList<XMaterialTypeEntity*>& types,
                                                        QList<XMaterialEntity*>& optimize, XInfo& info)
{
    return GetMaterialPlan(plans, types, optimize, info, GetDefaultMaterialPlanSource());
}

// The material types come from the caller, so no parent project or enterprise is needed. Window
// types are not evaluated but used as they stand. The job itself is returned on failure too, so
// the caller has to read the flag in `info`.
XEngineeringEntity& XEngineeringEntity::GetMaterialPlan(QList<XMaterialPlanEntity*>& plans,
                                                        const QList<XMaterialTypeEntity*>& types,
                                                        QList<XMaterialEntity*>& optimize, XInfo& info,
                                                        const XMaterialPlanSource& source)
{
    info.SetIsFunResult(true);
    QList<XMaterialEntity*> collected;
    if (!CollectMaterials(source, false, collected, info)) {
        info.SetIsFunResult(false);
        return *this;
    }
    XMaterialPlanBuilder::Kinds kinds = XMaterialPlanBuilder::Classify(collected, types, true);
    optimize += kinds.optimize;
    // No progress function is passed, so this path emits no progress signals of its own.
    XMaterialPlanBuilder::BuildLines(0, GetId(), kinds, plans);
    return *this;
}

} // namespace qav::entity::customer
