// Turning collected materials into material plan lines and storing a new plan in place of the old.
#pragma once
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include <QList>
#include <functional>

namespace qav::entity::material {

class XMaterialEntity;
class XMaterialTypeEntity;

// The plan generation that engineering jobs and production batches share: the collected materials
// are sorted by kind, every kind becomes one line per material id, and the new lines replace the
// stored plan in one transaction, so a failure anywhere leaves the old plan where it was.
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
    // Stores `lines` and removes the rows of `oldLines` with their bar optimisation jobs
    // (XMaterialPlanService::RemoveLinesWithJobs) in one transaction; the database's outcome.
    // On failure everything is rolled back and `info` starts with `failureText`.
    static bool ReplaceStoredPlan(const QList<XMaterialPlanEntity*>& oldLines, QList<XMaterialPlanEntity*>& lines,
                                  const QString& failureText, qav::core::XInfo& info);
};

} // namespace qav::entity::material
