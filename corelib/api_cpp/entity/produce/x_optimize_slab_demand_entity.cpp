// A demand row of a sheet optimisation job: a piece size with its amount.
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_text_import.h"
#include "api_cpp/service/produce/x_optimize_slab_demand_service.h"

namespace qav::entity::produce {

// Keeps the columns of one demand row, stores the row and builds such rows from pasted text. Each
// setter hands its member and column name to SetColumnValue and returns the row, so calls can be
// chained. Save passes the row to the demand service, while rows from GetDemandByText carry no job
// id until XOptimizeSlabEntity::AppendDemand writes one.
XOptimizeSlabDemandEntity::XOptimizeSlabDemandEntity()
{
    SetOptimizeSlabId(qav::core::NULL_STRING);
    SetWidth(1);
    SetHeight(1);
    SetAmound(1);
}

// The values go through the setters rather than an initialiser list, so that each column passes
// through SetColumnValue under its name.
XOptimizeSlabDemandEntity::XOptimizeSlabDemandEntity(const QString& optimizeSlabId, int width, int height, int amound)
{
    SetOptimizeSlabId(optimizeSlabId);
    SetWidth(width);
    SetHeight(height);
    SetAmound(amound);
}

XOptimizeSlabDemandEntity::XOptimizeSlabDemandEntity(const XOptimizeSlabDemandEntity& other)
    : XBaseEntity(other),
      optimizeSlabId_(other.optimizeSlabId_),
      width_(other.width_),
      height_(other.height_),
      amound_(other.amound_)
{
}

XOptimizeSlabDemandEntity& XOptimizeSlabDemandEntity::SetOptimizeSlabId(const QString& value)
{
    SetColumnValue(optimizeSlabId_, "optimize_slab_id", value);
    return *this;
}

XOptimizeSlabDemandEntity& XOptimizeSlabDemandEntity::SetWidth(int value)
{
    SetColumnValue(width_, "width", value);
    return *this;
}

XOptimizeSlabDemandEntity& XOptimizeSlabDemandEntity::SetHeight(int value)
{
    SetColumnValue(height_, "height", value);
    return *this;
}

XOptimizeSlabDemandEntity& XOptimizeSlabDemandEntity::SetAmound(int value)
{
    SetColumnValue(amound_, "amound", value);
    return *this;
}

// Reports the database's outcome.
bool XOptimizeSlabDemandEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XOptimizeSlabDemandService::GetService().Save(this, false, info);
}

QList<XOptimizeSlabDemandEntity*> XOptimizeSlabDemandEntity::GetDemandByText(const QString& text)
{
    QList<XOptimizeSlabDemandEntity*> rows;
    // The text row's line number is dropped here. A line "1200\t800\t3" becomes a new row of width
    // 1200, height 800 and amount 3, which the caller deletes or hands to a job.
    for (const XOptimizeSlabTextRow& row : ReadOptimizeSlabText(text))
        rows.append(new XOptimizeSlabDemandEntity(qav::core::NULL_STRING, row.width, row.height, row.amound));
    return rows;
}

} // namespace qav::entity::produce
