// Best fill: one bar filled to the greatest length the remaining pieces allow.
#pragma once
#include <QList>
#include <QVector>

namespace qav::entity::produce {
class XOptimizeDemandEntity;
}

namespace qav::core::optimize {

// The fullest single bar of square pieces: a subset sum of the pieces' lengths plus kerf within the
// bar plus one kerf, on bit sets (one per group of 1, 2, 4, ... copies of a demand, for the way back).
// Exact for that one bar; time and memory go with the groups times the bar length in 64-bit words.
class XBestFill
{
public:
    // The demand indices of the bar's pieces, grouped by demand in the demands' order; `remaining`
    // holds each demand's open pieces. Empty when nothing fits.
    static QVector<int> Plan(const QList<qav::entity::produce::XOptimizeDemandEntity*>& demands,
                             const QVector<int>& remaining, int bar, int kerf);
};

} // namespace qav::core::optimize
