// A oddments row of a sheet optimisation job: an offcut sheet size with its amount.
#include "api_cpp/entity/produce/x_optimize_slab_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_text_import.h"
#include "api_cpp/service/produce/x_optimize_slab_oddments_service.h"

namespace qav::entity::produce {

// Keeps the columns of one offcut row, stores the row and builds such rows from pasted text. Every
// setter passes its member and column name to SetColumnValue. Save hands the row to the offcut
// service, and rows from GetOddmentsByText have no job id until
// XOptimizeSlabEntity::AppendOddments sets it.
XOptimizeSlabOddmentsEntity::XOptimizeSlabOddmentsEntity()
{
    SetOptimizeSlabId(qav::core::NULL_STRING);
    SetWidth(1);
    SetHeight(1);
    SetAmound(1);
}

XOptimizeSlabOddmentsEntity::XOptimizeSlabOddmentsEntity(const QString& optimizeSlabId, int width, int height, int amound)
{
    SetOptimizeSlabId(optimizeSlabId);
    SetWidth(width);
    SetHeight(height);
    SetAmound(amound);
}

// The columns are copied straight into the members, without SetColumnValue, and the inherited part
// is left to the base's copy constructor.
XOptimizeSlabOddmentsEntity::XOptimizeSlabOddmentsEntity(const XOptimizeSlabOddmentsEntity& other)
    : XBaseEntity(other),
      optimizeSlabId_(other.optimizeSlabId_),
      width_(other.width_),
      height_(other.height_),
      amound_(other.amound_)
{
}

void XOptimizeSlabOddmentsEntity::SetOptimizeSlabId(const QString& value)
{
    SetColumnValue(optimizeSlabId_, "optimize_slab_id", value);
}

void XOptimizeSlabOddmentsEntity::SetWidth(int value)
{
    SetColumnValue(width_, "width", value);
}

void XOptimizeSlabOddmentsEntity::SetHeight(int value)
{
    SetColumnValue(height_, "height", value);
}

void XOptimizeSlabOddmentsEntity::SetAmound(int value)
{
    SetColumnValue(amound_, "amound", value);
}

// Reports the database's outcome.
bool XOptimizeSlabOddmentsEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XOptimizeSlabOddmentsService::GetService().Save(this, false, info);
}

QList<XOptimizeSlabOddmentsEntity*> XOptimizeSlabOddmentsEntity::GetOddmentsByText(const QString& text)
{
    QList<XOptimizeSlabOddmentsEntity*> rows;
    // A line "600\t400\t2" becomes a new row of width 600, height 400 and amount 2, which belongs
    // to the caller until a job takes it over.
    for (const XOptimizeSlabTextRow& row : ReadOptimizeSlabText(text))
        rows.append(new XOptimizeSlabOddmentsEntity(qav::core::NULL_STRING, row.width, row.height, row.amound));
    return rows;
}

} // namespace qav::entity::produce
