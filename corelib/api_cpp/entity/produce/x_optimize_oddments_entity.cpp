// An offcut row of a bar optimisation job: leftover bars that may be cut before new stock.
#include "api_cpp/entity/produce/x_optimize_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_bar_geometry.h"
#include "api_cpp/entity/produce/x_optimize_bar_text_import.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/tool/x_geometric_tool.h"

namespace qav::entity::produce {

using qav::core::XGeometricTool;

// Without arguments the row is empty and has square ends, 90 degrees on both sides.
XOptimizeOddmentsEntity::XOptimizeOddmentsEntity() : XOptimizeOddmentsEntity(qav::core::NULL_STRING, 0, 0, 90.0, 90.0) {}

// The other constructors, apart from the copy, end up here. The values go through the setters, so
// the angles are clamped from the start.
XOptimizeOddmentsEntity::XOptimizeOddmentsEntity(const QString& optimizeId, int length, int amound, double beginAngle,
                                                 double endAngle)
{
    SetOptimizeId(optimizeId);
    SetLength(length);
    SetAmound(amound);
    SetBeginAngle(beginAngle);
    SetEndAngle(endAngle);
}

XOptimizeOddmentsEntity::XOptimizeOddmentsEntity(const QString& optimizeId, int length, int amound)
    : XOptimizeOddmentsEntity(optimizeId, length, amound, 90.0, 90.0)
{
}

XOptimizeOddmentsEntity::XOptimizeOddmentsEntity(int length, int amound)
    : XOptimizeOddmentsEntity(qav::core::NULL_STRING, length, amound, 90.0, 90.0)
{
}

// Copies the fields directly instead of using the setters. The parent is copied as a pointer, so
// the copy refers to the same job as the original.
XOptimizeOddmentsEntity::XOptimizeOddmentsEntity(const XOptimizeOddmentsEntity& other)
    : XBaseEntity(other),
      optimizeId_(other.optimizeId_),
      length_(other.length_),
      amound_(other.amound_),
      beginAngle_(other.beginAngle_),
      endAngle_(other.endAngle_),
      oAmound_(other.oAmound_),
      parent_(other.parent_)
{
}

X_COLUMN_SETTER(XOptimizeOddmentsEntity, SetOptimizeId, const QString&, optimizeId_, "optimize_id")
X_COLUMN_SETTER(XOptimizeOddmentsEntity, SetLength, int, length_, "length")
X_COLUMN_SETTER(XOptimizeOddmentsEntity, SetAmound, int, amound_, "amound")

XOptimizeOddmentsEntity& XOptimizeOddmentsEntity::SetBeginAngle(double value)
{
    // Clamped before it is stored, so the geometry and the comparisons in GetSawing work with the
    // clamped angle.
    SetColumnValue(beginAngle_, "begin_angle", ClampBarAngle(value));
    return *this;
}

XOptimizeOddmentsEntity& XOptimizeOddmentsEntity::SetEndAngle(double value)
{
    SetColumnValue(endAngle_, "end_angle", ClampBarAngle(value));
    return *this;
}

// Creates one row per line read, with 90 degrees handed to the reader as its angle argument. The
// rows have neither a job id nor a parent yet, and the caller takes over the pointers.
QList<XOptimizeOddmentsEntity*> XOptimizeOddmentsEntity::GetOddmentsByText(const QString& text)
{
    QList<XOptimizeOddmentsEntity*> rows;
    for (const XOptimizeBarTextRow& row : ReadOptimizeBarText(text, 90.0))
        rows.append(new XOptimizeOddmentsEntity(qav::core::NULL_STRING, row.length, row.amound, row.beginAngle,
                                                row.endAngle));
    return rows;
}

// Appends four corners without clearing the list: along the base line from begin to end, then back
// along the other edge. The first point is not repeated. The end angle is mirrored with 180 minus
// the angle because it is measured from the opposite direction.
void XOptimizeOddmentsEntity::GetPolylineVector(QVector<QVector2D>& points) const
{
    const double w = BarLineWidth(parent_);
    const QVector2D a(0.0f, 0.0f);
    const QVector2D b(float(length_), 0.0f);
    points << a << b << BarPointAt(b, 180.0 - endAngle_, w) << BarPointAt(a, beginAngle_, w);
}

// Cuts the demanded piece from this offcut as often as it fits and appends one sawing per piece.
// The offcut itself is changed: each full cut shortens it and gives it a new begin angle, so the
// next pass works on what is left.
void XOptimizeOddmentsEntity::GetSawing(XOptimizeEntity* job, XOptimizeDemandEntity* demand,
                                        QList<XOptimizeSawingEntity*>& sawings)
{
    if (!job || !demand)
        return;
    const double w = job->GetLineWidth();
    const int k = job->GetKerfWidth();
    const int t = job->GetIgnoreTip();
    const QVector2D origin(0.0f, 0.0f);
    // The begin allowance is the same for each sawing; only the end allowance differs. The new
    // objects are handed over through the caller's list.
    const auto newSawing = [&](int tipEnd) {
        auto* sawing = new XOptimizeSawingEntity(job->GetId(), qav::core::NULL_STRING, demand->GetId(), 0);
        sawing->SetIgnoreTipBegin(t);
        sawing->SetIgnoreTipEnd(tipEnd);
        sawings.append(sawing);
    };
    for (;;) {
        // The point itself is not used. The calls only test that both end angles give a point at
        // this width, and they are repeated in each pass because the angles change.
        QVector2D probe;
        if (!XGeometricTool::GetPointByAngleAndOffsetX(QVector2D(float(length_), 0.0f), 180.0 - endAngle_, w, probe)
            || !XGeometricTool::GetPointByAngleAndOffsetX(origin, beginAngle_, w, probe))
            return;
        double r = length_;
        if (job->GetIsOverturn()
            && ((beginAngle_ < 90 && demand->GetBeginAngle() > 90) || (beginAngle_ > 90 && demand->GetBeginAngle() < 90)))
            return;
        r += t;
        if (demand->GetBeginAngle() > beginAngle_) {
            const QVector2D q = BarPointAt(origin, beginAngle_, w);
            const QVector2D edge = BarPointAt(q, demand->GetEndAngle() - 180.0, -w);
            r = int(r - XGeometricTool::GetDistance(origin, edge));
        }
        // Kept because it decides two things: whether length is taken off at the end, and whether
        // the offcut's end later takes over the demand's angle. Equal angles count as not steeper.
        const bool endSteeper = endAngle_ > demand->GetEndAngle();
        if (!endSteeper) {
            const QVector2D q = BarPointAt(origin, 180.0 - endAngle_, w);
            const QVector2D edge = BarPointAt(q, -demand->GetEndAngle(), -w);
            r = int(r - XGeometricTool::GetDistance(origin, edge));
        }
        // The last piece may also use the tip allowance at the end. With r = 1005 and t = 5, a
        // piece of 1008 still gets a sawing and one of 1011 does not; the offcut keeps its length
        // in both cases.
        if (r < demand->GetLength()) {
            if (r + t >= demand->GetLength())
                newSawing(t);
            return;
        }
        newSawing(0);
        r -= demand->GetLength();
        const int before = length_;
        // Each cut costs the piece and the kerf. With length 1000, t = 5, k = 3, a piece of 300
        // and no loss from the angles, r is 1005, then 705, and 702 remains; the next passes leave
        // 404 and 106, which makes three sawings.
        SetLength(int(r) - k);
        // The cut leaves the mirrored angle on the remaining bar: a piece ending at 60 gives a new
        // begin of 120, and 90 stays 90.
        SetBeginAngle(180.0 - demand->GetEndAngle());
        if (!endSteeper)
            SetEndAngle(demand->GetEndAngle());
        // A tip allowance at least as long as a piece and its cut would leave the offcut as long
        // as before, and the cutting would never end.
        if (length_ >= before)
            return;
    }
}

} // namespace qav::entity::produce
