// A sawing row of a bar optimisation result: one piece cut from the result's bar.
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/entity/x_column_setter.h"

namespace qav::entity::produce {

// Holds one piece's ids, its left position on the bar and the tips it may lay over, plus a
// separate drawing position. The constructors start both positions equal; the result's
// GetSawingList later changes only the drawing one when it merges runs.
XOptimizeSawingEntity::XOptimizeSawingEntity()
    : XOptimizeSawingEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, qav::core::NULL_STRING, 0)
{
}

XOptimizeSawingEntity::XOptimizeSawingEntity(const QString& optimizeId, const QString& resultId, const QString& demandId,
                                             int leftTo)
{
    SetOptimizeId(optimizeId);
    SetResultId(resultId);
    SetDemandId(demandId);
    SetLeftTo(leftTo);
    SetIsOverturn(false);
    SetIgnoreTipBegin(0);
    SetIgnoreTipEnd(0);
    // Set directly and not through a column setter, as it serves only the drawing.
    mergeLeftTo_ = leftTo;
}

// The copy's drawing position starts again from the true left position, so a place collapsed by an
// earlier merge is not carried over.
XOptimizeSawingEntity::XOptimizeSawingEntity(const XOptimizeSawingEntity& other)
    : XBaseEntity(other),
      optimizeId_(other.optimizeId_),
      resultId_(other.resultId_),
      demandId_(other.demandId_),
      leftTo_(other.leftTo_),
      isOverturn_(other.isOverturn_),
      ignoreTipBegin_(other.ignoreTipBegin_),
      ignoreTipEnd_(other.ignoreTipEnd_),
      mergeLeftTo_(other.leftTo_)
{
}

// Each line ties a setter to its member and column name; the three must be kept in step.
X_COLUMN_SETTER(XOptimizeSawingEntity, SetOptimizeId, const QString&, optimizeId_, "optimize_id")
X_COLUMN_SETTER(XOptimizeSawingEntity, SetResultId, const QString&, resultId_, "result_id")
X_COLUMN_SETTER(XOptimizeSawingEntity, SetDemandId, const QString&, demandId_, "demand_id")
X_COLUMN_SETTER(XOptimizeSawingEntity, SetLeftTo, int, leftTo_, "left_to")
X_COLUMN_SETTER(XOptimizeSawingEntity, SetIsOverturn, bool, isOverturn_, "is_overturn")
X_COLUMN_SETTER(XOptimizeSawingEntity, SetIgnoreTipBegin, int, ignoreTipBegin_, "ignore_tip_begin")
X_COLUMN_SETTER(XOptimizeSawingEntity, SetIgnoreTipEnd, int, ignoreTipEnd_, "ignore_tip_end")

} // namespace qav::entity::produce
