// Whether an engineering job's stored material plan is older than the job's instances.
#include "core/x_engineering_plan_age.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_h/tool/x_bean_tool.h"
#include "tool/optimize/x_plan_bar_cutting.h"
#include "x_application.h"
#include <QMap>
#include <algorithm>
#include <cmath>
#include <memory>

namespace qav::core {

using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialPlanEntity;
using qav::entity::produce::XOptimizeEntity;

namespace {

// What a plan holds that the instances decide: the quantity of each line's material, and the cut
// list (length × amount with its end angles, sorted) of each bar-optimised material.
struct XPlanFigures
{
    QMap<QString, double> quantities;
    QMap<QString, QStringList> cuts;

    bool operator==(const XPlanFigures& other) const
    {
        if (quantities.keys() != other.quantities.keys() || cuts != other.cuts)
            return false;
        for (auto it = quantities.cbegin(); it != quantities.cend(); ++it) {
            const double a = it.value(), b = other.quantities.value(it.key());
            // Stored amounts come back from the database as the same doubles; the margin only
            // absorbs a sum taken in another order.
            if (std::abs(a - b) > 1e-9 * std::max({1.0, std::abs(a), std::abs(b)}))
                return false;
        }
        return true;
    }
};

// One instance as the plan took it: its name as the user knows it and what it gave.
struct XSource
{
    QString title;
    QString given;
};

// What every instance gave to a plan seen current in this run, with the plan it gave to (its line
// ids): a plan replaced since is another plan.
struct XSeenPlan
{
    QString planKey;
    QList<QString> order;
    QMap<QString, XSource> sources;
};

QMap<QString, XSeenPlan>& SeenPlans()
{
    static QMap<QString, XSeenPlan> seen;
    return seen;
}

QString Number(double value) { return QString::number(value, 'f', 3); }

QString Title(const XDoorWindowEntity& instance)
{
    const QString& code = instance.GetCode();
    if (code.isEmpty() || code == instance.GetName())
        return instance.GetName();
    return code + QLatin1Char('(') + instance.GetName() + QLatin1Char(')');
}

// The materials an instance gave, each with its size, counts and angles, in a fixed order.
QString Given(const XDoorWindowEntity& instance, const QList<XMaterialEntity*>& materials)
{
    QStringList parts;
    for (const XMaterialEntity* m : materials)
        parts << QStringList{m->GetId(), Number(m->GetLength()), Number(m->GetWidth()),
                             QString::number(m->GetRightAmound()), QString::number(m->GetLeftAmound()),
                             Number(m->GetBeginAngle()), Number(m->GetEndAngle())}
                     .join(QLatin1Char('|'));
    parts.sort();
    parts.prepend(QString::number(instance.GetAmound()) + QLatin1Char('+')
                  + QString::number(instance.GetRightSymmetricAmound()));
    return parts.join(QLatin1Char(';'));
}

QStringList CutList(const XOptimizeEntity& job)
{
    QStringList cut;
    for (const auto* demand : job.GetDemandList())
        cut << QStringLiteral("%1x%2@%3/%4")
                   .arg(demand->GetLength())
                   .arg(demand->GetAmound())
                   .arg(Number(demand->GetBeginAngle()), Number(demand->GetEndAngle()));
    return cut;
}

void AddQuantity(XPlanFigures& figures, const QString& materialId, double amount)
{
    // A material the project has not chosen gives no line to buy; 生成物品计划 and the cost analysis
    // treat it apart, so it does not tell one plan from another.
    if (materialId != NULL_STRING)
        figures.quantities[materialId] += amount;
}

// The stored plan of the job: its figures and its key (the sorted line ids; empty for no plan).
bool ReadStoredPlan(const QString& engineeringId, XPlanFigures& figures, QString& planKey, XInfo& info)
{
    XResult<XMaterialPlanEntity> lines;
    qav::service::material::XMaterialPlanService::GetService().GetAll(QStringLiteral("engineering_id"),
                                                                     QVariant(engineeringId), lines);
    if (!lines.isResult) {
        info.Append(lines.info);
        return false;
    }
    QStringList ids;
    QList<QVariant> lineIds;
    QMap<QString, const XMaterialPlanEntity*> byId;
    for (const XMaterialPlanEntity* line : qAsConst(lines.list)) {
        ids << line->GetId();
        lineIds << line->GetId();
        byId.insert(line->GetId(), line);
    }
    ids.sort();
    planKey = ids.join(QLatin1Char(','));
    if (lineIds.isEmpty())
        return true;
    XResult<XOptimizeEntity> records;
    qav::service::produce::XOptimizeService::GetService().GetAll(QStringLiteral("material_plan_id"), lineIds, records);
    if (!records.isResult) {
        info.Append(records.info);
        return false;
    }
    QMap<QString, bool> cutLines;
    for (XOptimizeEntity* record : qAsConst(records.list)) {
        const XMaterialPlanEntity* line = byId.value(record->GetMaterialPlanId());
        if (!line)
            continue;
        record->InitOptimizeDataToList();
        figures.cuts[line->GetMaterialId()] << CutList(*record);
        cutLines.insert(line->GetId(), true);
    }
    for (auto it = figures.cuts.begin(); it != figures.cuts.end(); ++it)
        it.value().sort();
    for (const XMaterialPlanEntity* line : qAsConst(lines.list))
        if (!cutLines.contains(line->GetId()))
            AddQuantity(figures, line->GetMaterialId(), line->GetAmound());
    return true;
}

// What 生成物品计划 would make of the job's instances now, and what each instance gives to it.
bool ReadInstances(XEngineeringEntity& job, XPlanFigures& figures, XSeenPlan& now, XInfo& info)
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    auto& projects = qav::service::customer::XProjectService::GetService();
    std::unique_ptr<XProjectEntity> project(projects.Get(job.GetProjectId()));
    if (!project || !enterprise) {
        info.Append(QStringLiteral("需要加载父对象，项目实体，企业实体"));
        return false;
    }
    // As 生成物品计划 loads them: the instances with their values and material choices, their
    // window types, and the project's material choices.
    qav::service::customer::XEngineeringService::GetService().QueryParam(
        {&job}, XBeanTool::InitLoadMap({"edw", "dwpv", "dwppv", "rms", "ams", "wt", "wtp", "pel", "subWt"}));
    project->SetEnterpriseEntity(enterprise);
    projects.QueryParam({project.get()}, XBeanTool::InitLoadMap({"pm"}));
    job.SetParentProject(project.get());

    QMap<const XWindowTypeEntity*, const XDoorWindowEntity*> instanceOf;
    for (const XDoorWindowEntity* instance : job.GetDoorWindowList()) {
        now.order << instance->GetId();
        now.sources.insert(instance->GetId(), {Title(*instance), QString()});
        if (instance->GetWindowTypeEntity())
            instanceOf.insert(instance->GetWindowTypeEntity(), instance);
    }
    // The plan's own evaluation and listing, with what each instance gave noted on the way.
    const qav::entity::customer::XMaterialPlanSource plain = XEngineeringEntity::GetDefaultMaterialPlanSource();
    qav::entity::customer::XMaterialPlanSource noting;
    noting.evaluate = plain.evaluate;
    noting.collect = [&](XWindowTypeEntity* windowType, QList<XMaterialEntity*>& materials, XInfo& step) {
        plain.evaluate(windowType, step);
        if (!step.GetIsFunResult())
            return;
        step.AppendParam(QStringLiteral("isPm"), true);
        plain.collect(windowType, materials, step);
        if (const XDoorWindowEntity* instance = instanceOf.value(windowType))
            now.sources[instance->GetId()].given = Given(*instance, materials);
    };
    info.AppendParam(QStringLiteral("useDwProposePv"), true);
    QList<XMaterialPlanEntity*> lines;
    QList<XMaterialEntity*> optimize;
    job.GetMaterialPlan(lines, enterprise->GetMaterialTypeList(), optimize, info, noting);
    const bool ok = info.GetIsFunResult();
    if (ok) {
        for (const XMaterialPlanEntity* line : qAsConst(lines))
            AddQuantity(figures, line->GetMaterialId(), line->GetAmound());
        const QList<XOptimizeEntity*> cuts =
            qav::core::optimize::XPlanBarCutting::MakeJobs(optimize, {job.GetEnterpriseId(), QString(), false});
        for (const XOptimizeEntity* cut : cuts)
            figures.cuts[cut->GetParam(QStringLiteral("materialId")).toString()] << CutList(*cut);
        for (auto it = figures.cuts.begin(); it != figures.cuts.end(); ++it)
            it.value().sort();
        qDeleteAll(cuts);
    }
    qDeleteAll(lines);
    qDeleteAll(optimize);
    job.SetParentProject(nullptr);
    return ok;
}

// The instances whose gift differs from the one the seen plan took, then those it took that are gone.
QStringList Changed(const XSeenPlan& seen, const XSeenPlan& now)
{
    QStringList changed;
    for (const QString& id : now.order)
        if (!seen.sources.contains(id) || seen.sources.value(id).given != now.sources.value(id).given)
            changed << now.sources.value(id).title;
    for (const QString& id : seen.order)
        if (!now.sources.contains(id))
            changed << seen.sources.value(id).title + QStringLiteral("(已删除)");
    return changed;
}

} // namespace

XEngineeringPlanAge::XOutcome XEngineeringPlanAge::Check(const QString& engineeringId, XInfo& info)
{
    XOutcome outcome;
    XPlanFigures stored;
    QString planKey;
    if (!ReadStoredPlan(engineeringId, stored, planKey, info))
        return outcome;
    if (planKey.isEmpty()) {
        outcome.checked = true;
        return outcome;
    }
    XResult<XEngineeringEntity> found;
    qav::service::customer::XEngineeringService::GetService().Get(engineeringId, found);
    if (found.list.isEmpty()) {
        info.Append(found.isResult ? XLanguage::Tr(10074) : found.info.GetInfo());
        return outcome;
    }
    XPlanFigures current;
    XSeenPlan now;
    now.planKey = planKey;
    info.SetIsFunResult(true);
    if (!ReadInstances(*found.list.first(), current, now, info))
        return outcome;
    outcome.checked = true;
    outcome.current = current == stored;
    auto& seen = SeenPlans();
    if (outcome.current)
        seen.insert(engineeringId, now);
    else if (seen.contains(engineeringId) && seen.value(engineeringId).planKey == planKey)
        outcome.changed = Changed(seen.value(engineeringId), now);
    return outcome;
}

QString XEngineeringPlanAge::Notice(const QString& engineeringId)
{
    XInfo info;
    const XOutcome outcome = Check(engineeringId, info);
    if (!outcome.checked) {
        X_LOG_WARNING << "物品计划未能核对：" << engineeringId << info.GetInfo();
        return QStringLiteral("未能核对%1与实例：").arg(XLanguage::Tr(604)) + info.GetInfo();
    }
    if (outcome.current)
        return QString();
    const QString changed = outcome.changed.isEmpty()
                                ? QStringLiteral("有实例或模型")
                                : QStringLiteral("实例") + outcome.changed.join(QStringLiteral("、"));
    return QStringLiteral("%1早于实例：%2在计划生成后修改过，计划中没有这些修改；请用“%3”重新生成。")
        .arg(XLanguage::Tr(604), changed, XLanguage::Tr(602));
}

} // namespace qav::core
