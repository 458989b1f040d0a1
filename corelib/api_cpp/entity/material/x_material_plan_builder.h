// Turning collected materials into material plan lines and storing a new plan in place of the old.
#pragma once
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include <QList>
#include <QVariant>
#include <functional>

namespace qav::entity::produce {
class XOptimizeEntity;
} // namespace qav::entity::produce

namespace qav::entity::material {

class XMaterialEntity;
class XMaterialTypeEntity;

// The plan generation that engineering jobs and production batches share: the collected materials
// are sorted by kind, every kind becomes one line per material id, and the new plan (its lines of
// every kind and the cutting lists of its bars) replaces the stored one in one transaction, so a
// failure anywhere leaves the old plan where it was, whole.
class QAV_CORE_API XMaterialPlanBuilder
{
public:
    // The collected materials by kind, in collection order (the lists own them).
    struct Kinds
    {
        QList<XMaterialEntity*> optimize, lines, sheets, counts, liquids;
        void DeleteAll();
    };

    // Sorts every material by its type (first of `types` with its type id): bars to optimise, bars
    // by length, sheets, parts, liquids. Materials of an unknown type or kind, and with `dropUnset`
    // those without a configured material id, are deleted.
    static Kinds Classify(const QList<XMaterialEntity*>& collected, const QList<XMaterialTypeEntity*>& types,
                          bool dropUnset);
    // Lines of the bar, sheet, part and liquid kinds (in that order) appended to `out`, one per
    // material id in the order of first occurrence; the grouped materials are deleted. `progress`
    // (may be empty) hears 40 before the bars, then 50, 60, 70 and 80 after each kind.
    static void BuildLines(qav::core::XMaterialPlanType ownerType, const QString& ownerId, Kinds& kinds,
                           QList<XMaterialPlanEntity*>& out, const std::function<void(int)>& progress = {});

    // A plan to be stored whole in place of the plan its owners have stored.
    struct XWholePlan
    {
        // The owners whose stored lines go, with their bar jobs: jobs (engineering_id) for owner
        // type 0, batches (batch_id) for 1. Their lines are read inside the storing transaction.
        qav::core::XMaterialPlanType ownerType = 0;
        QList<QVariant> ownerIds;
        // Stored lines that go besides, by id (a plan loaded before).
        QList<QVariant> oldLineIds;
        // The new lines of every kind (still the caller's) and the cutting lists of the bar lines,
        // each naming its line (XOptimizeEntity::SetMaterialPlanId).
        QList<XMaterialPlanEntity*> lines;
        QList<qav::entity::produce::XOptimizeEntity*> jobs;
        // How a cutting list is written; XOptimizeEntity::Save when empty.
        std::function<bool(qav::entity::produce::XOptimizeEntity*, qav::core::XInfo&)> saveJob;
    };
    // The one routine that stores a plan: in one transaction (joining the caller's) the new lines
    // and cutting lists are stored and the old lines go with their bar jobs
    // (XMaterialPlanService::RemoveLinesWithJobs); the database's outcome. On any failure nothing
    // of it stays, the result is false, the info an error starting with `failureText`, and a
    // refused cutting list is named. Every door that makes a plan (a job's, a batch's, the project
    // cost analysis) stores it here, after its cutting.
    static bool StorePlanWhole(const XWholePlan& plan, const QString& failureText, qav::core::XInfo& info);
    // The whole plan of one owner (a job, type 0, or a batch, 1) in place of the lines it has
    // stored and those it holds (`oldLines`): the owner's lines, read in the transaction, and
    // those go.
    static XWholePlan PlanOf(qav::core::XMaterialPlanType ownerType, const QString& ownerId,
                             const QList<XMaterialPlanEntity*>& oldLines, const QList<XMaterialPlanEntity*>& lines,
                             const QList<qav::entity::produce::XOptimizeEntity*>& jobs);
    // An owner's plan generation without its cutting, as jobs and batches share it: `prepare`
    // builds the lines and the bars to cut, `store` stores the lines whole. On success the bars
    // go to the caller under "materialList"; on failure everything built is deleted.
    static void GenerateUncut(
        const std::function<bool(QList<XMaterialPlanEntity*>&, QList<XMaterialEntity*>&)>& prepare,
        const std::function<bool(QList<XMaterialPlanEntity*>&)>& store, qav::core::XInfo& info);
    // The failure text of an owner type's plan: "保存工程物品计划失败，原计划保留：" (0) or
    // "保存生产批次物品计划失败，原计划保留：" (1).
    static QString GetStoreFailureText(qav::core::XMaterialPlanType ownerType);
    // Stores `lines` and removes the rows of `oldLines` with their bar optimisation jobs, through
    // StorePlanWhole; the database's outcome. On failure everything is rolled back and `info`
    // starts with `failureText`.
    static bool ReplaceStoredPlan(const QList<XMaterialPlanEntity*>& oldLines, QList<XMaterialPlanEntity*>& lines,
                                  const QString& failureText, qav::core::XInfo& info);
};

} // namespace qav::entity::material
