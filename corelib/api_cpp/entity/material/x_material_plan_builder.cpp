// Turning collected materials into material plan lines and storing a new plan in place of the old.
#include "api_cpp/entity/material/x_material_plan_builder.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/x_entity_id_index.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/material/x_material_plan_service.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::material {

using qav::core::XInfo;
using qav::core::XLanguage;

namespace {

// The planning quantity of one material: metres of bar, square metres of sheet, pieces, count.
double Quantity(int kind, const XMaterialEntity* m)
{
    switch (kind) {
    case 0:
        return m->GetLength() * m->GetRightAmound() / 1000.0;
    case 1:
        return m->GetRightAmound() * m->GetLength() * m->GetWidth() / 1000000.0;
    case 2:
        return m->GetRightAndLeftAmound();
    default:
        return m->GetRightAmound();
    }
}

// The left/right split of the symmetric pieces of a part group.
QString CountRemark(const QList<const XMaterialEntity*>& group)
{
    double left = 0;
    double right = 0;
    for (const XMaterialEntity* m : group) {
        if (m->GetIsSymmetric()) {
            left += m->GetLeftAmound();
            right += m->GetRightAmound();
        }
    }
    QString remark;
    if (left > 0)
        remark += XLanguage::Tr(984) + qav::core::XFormatTool::FormatDouble(left, 2);
    if (right > 0)
        remark += XLanguage::Tr(983) + qav::core::XFormatTool::FormatDouble(right, 2);
    return remark;
}

// One plan line per material id, in the order of first occurrence, summing the group's quantity
// at the price of its first member; the materials are deleted afterwards.
void BuildPass(qav::core::XMaterialPlanType ownerType, const QString& ownerId, int kind,
               QList<XMaterialEntity*>& materials, QList<XMaterialPlanEntity*>& out)
{
    QList<QString> seen;
    for (const XMaterialEntity* first : qAsConst(materials)) {
        if (seen.contains(first->GetId()))
            continue;
        seen.append(first->GetId());
        QList<const XMaterialEntity*> group;
        double amount = 0;
        for (const XMaterialEntity* m : qAsConst(materials)) {
            if (m->GetId() == first->GetId()) {
                group.append(m);
                amount += Quantity(kind, m);
            }
        }
        auto* line = new XMaterialPlanEntity(ownerType, ownerId, first->GetId(), 0.0, 0.0, amount,
                                             first->GetUnitPrice(), kind != 0, QString());
        if (kind == 2)
            line->SetRemark(CountRemark(group));
        out.append(line);
    }
    qDeleteAll(materials);
    materials.clear();
}

} // namespace

void XMaterialPlanBuilder::Kinds::DeleteAll()
{
    for (QList<XMaterialEntity*>* list : {&optimize, &lines, &sheets, &counts, &liquids}) {
        qDeleteAll(*list);
        list->clear();
    }
}

XMaterialPlanBuilder::Kinds XMaterialPlanBuilder::Classify(const QList<XMaterialEntity*>& collected,
                                                           const QList<XMaterialTypeEntity*>& types, bool dropUnset)
{
    Kinds kinds;
    // A project's materials looked up by their type through an index of the list: the walk stays
    // linear in the materials at thousands of types.
    qav::core::XEntityIdIndex<XMaterialTypeEntity> typeById;
    for (XMaterialEntity* material : collected) {
        const XMaterialTypeEntity* type = typeById.Find(types, material->GetTypeId());
        QList<XMaterialEntity*>* target = nullptr;
        if (dropUnset && material->GetId() == qav::core::NULL_STRING)
            target = nullptr;
        else if (type && type->GetType() == 0)
            target = material->GetIsOptimizeLine(type) ? &kinds.optimize : &kinds.lines;
        else if (type && type->GetType() == 1)
            target = &kinds.sheets;
        else if (type && type->GetType() == 2)
            target = &kinds.counts;
        else if (type && type->GetType() == 3)
            target = &kinds.liquids;
        if (target)
            target->append(material);
        else
            delete material;
    }
    return kinds;
}

void XMaterialPlanBuilder::BuildLines(qav::core::XMaterialPlanType ownerType, const QString& ownerId, Kinds& kinds,
                                      QList<XMaterialPlanEntity*>& out, const std::function<void(int)>& progress)
{
    auto report = [&progress](int value) {
        if (progress)
            progress(value);
    };
    report(40);
    BuildPass(ownerType, ownerId, 0, kinds.lines, out);
    report(50);
    BuildPass(ownerType, ownerId, 1, kinds.sheets, out);
    report(60);
    BuildPass(ownerType, ownerId, 2, kinds.counts, out);
    report(70);
    BuildPass(ownerType, ownerId, 3, kinds.liquids, out);
    report(80);
}

namespace {

// The ids of the lines the plan's owners have stored, beside those it names, without the new
// lines (a plan stored again keeps its own rows); false when they could not be read.
bool ReadOldLineIds(const XMaterialPlanBuilder::XWholePlan& plan, QList<QVariant>& ids, XInfo& info)
{
    ids = plan.oldLineIds;
    if (!plan.ownerIds.isEmpty()) {
        qav::core::XResult<XMaterialPlanEntity> stored;
        qav::service::material::XMaterialPlanService::GetService().GetAll(
            plan.ownerType == 1 ? QStringLiteral("batch_id") : QStringLiteral("engineering_id"), plan.ownerIds, stored);
        if (!stored.isResult) {
            info.Append(stored.info);
            return false;
        }
        for (const XMaterialPlanEntity* line : qAsConst(stored.list))
            ids.append(line->GetId());
    }
    for (const XMaterialPlanEntity* line : plan.lines)
        ids.removeAll(line->GetId());
    return true;
}

// Writes every cutting list, naming the one that was refused.
bool SaveJobs(const XMaterialPlanBuilder::XWholePlan& plan, XInfo& info)
{
    for (qav::entity::produce::XOptimizeEntity* job : plan.jobs) {
        XInfo saved;
        if (!(plan.saveJob ? plan.saveJob(job, saved) : job->Save(saved))) {
            info.Append(job->GetName() + QStringLiteral(":"));
            info.Append(saved);
            return false;
        }
    }
    return true;
}

} // namespace

bool XMaterialPlanBuilder::StorePlanWhole(const XWholePlan& plan, const QString& failureText, XInfo& info)
{
    auto& service = qav::service::material::XMaterialPlanService::GetService();
    qav::core::XTransactionGuard guard;
    QList<QVariant> oldIds;
    QList<XMaterialPlanEntity*> lines = plan.lines;
    bool ok = ReadOldLineIds(plan, oldIds, info);
    // The new plan first: without a local transaction (network mode) each statement stands alone,
    // and a refused insert then still leaves the old plan in place.
    ok = ok && (lines.isEmpty() || service.SaveList(lines, false, info));
    ok = ok && SaveJobs(plan, info);
    // The old lines go with the bar jobs cut for them.
    ok = ok && service.RemoveLinesWithJobs(oldIds, info);
    if (ok && guard.GetIsActive() && !guard.Commit()) {
        info.Append(QStringLiteral("提交失败"));
        qav::core::XTransactionOutcome::AppendLastError(info);
        ok = false;
    }
    if (ok)
        return true;
    guard.Rollback();
    info.SetIsFunResult(false);
    info.SetError();
    info.Prepend(XInfo::LINE_BREAK);
    info.Prepend(failureText);
    X_LOG_INFO << info.GetInfo();
    return false;
}

QString XMaterialPlanBuilder::GetStoreFailureText(qav::core::XMaterialPlanType ownerType)
{
    return ownerType == 1 ? QStringLiteral("保存生产批次物品计划失败，原计划保留：")
                          : QStringLiteral("保存工程物品计划失败，原计划保留：");
}

XMaterialPlanBuilder::XWholePlan XMaterialPlanBuilder::PlanOf(qav::core::XMaterialPlanType ownerType,
                                                             const QString& ownerId,
                                                             const QList<XMaterialPlanEntity*>& oldLines,
                                                             const QList<XMaterialPlanEntity*>& lines,
                                                             const QList<qav::entity::produce::XOptimizeEntity*>& jobs)
{
    XWholePlan plan;
    plan.ownerType = ownerType;
    plan.ownerIds = {ownerId};
    for (const XMaterialPlanEntity* line : oldLines)
        plan.oldLineIds.append(line->GetId());
    plan.lines = lines;
    plan.jobs = jobs;
    return plan;
}

void XMaterialPlanBuilder::GenerateUncut(
    const std::function<bool(QList<XMaterialPlanEntity*>&, QList<XMaterialEntity*>&)>& prepare,
    const std::function<bool(QList<XMaterialPlanEntity*>&)>& store, XInfo& info)
{
    QList<XMaterialPlanEntity*> lines;
    QList<XMaterialEntity*> bars;
    if (!prepare(lines, bars))
        return;
    if (!store(lines)) {
        qDeleteAll(lines);
        qDeleteAll(bars);
        return;
    }
    // The bars to optimise now belong to the caller.
    info.AppendParam(QStringLiteral("materialList"), QVariant::fromValue(bars));
    info.SetIsFunResult(true);
}

bool XMaterialPlanBuilder::ReplaceStoredPlan(const QList<XMaterialPlanEntity*>& oldLines,
                                             QList<XMaterialPlanEntity*>& lines, const QString& failureText,
                                             XInfo& info)
{
    XWholePlan plan;
    for (const XMaterialPlanEntity* line : oldLines)
        plan.oldLineIds.append(line->GetId());
    plan.lines = lines;
    return StorePlanWhole(plan, failureText, info);
}

} // namespace qav::entity::material
