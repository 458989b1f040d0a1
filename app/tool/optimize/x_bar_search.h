// The search of one cutting pattern: a first fit of one bar in the demands' order with the tail
// pieces taken back in search of a short offcut.
#pragma once
#include "tool/optimize/x_bar_cache.h"
#include <QList>
#include <QVector>
#include <atomic>
#include <vector>

namespace qav::core::optimize {

// The pattern search of the pattern generator: the bar is filled with the open pieces in the
// demands' order, then the last piece is taken back and the fill resumes after its demand, until
// the offcut is at most the stop length, the fill cannot change its first pieces or the node budget
// is spent. The bar with the shortest offcut seen wins. At most `budget` backtracking steps, each
// going once through the open demands.
class XBarSearch
{
public:
    // The search on lengths, for square pieces on a square bar: the demand indices of the best
    // bar found, in placement order. `lastOpen` is the index of the job's last open demand (-1
    // when none).
    static QVector<int> PlanByLength(const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& remaining, int bar,
                                     int kerf, int stopLength, int lastOpen, int budget);

    // What the search on outlines found.
    struct XFound
    {
        std::vector<XPiece> pieces; // of the best bar, in placement order
        bool improved = false;      // a bar with a shorter offcut than the empty bar's was found
        bool cancelled = false;     // `cancel` turned true during the search
    };

    // The search on outlines, for any cut angles: pieces are laid through the bar's `cache` as
    // numbers, and only the pattern that is kept becomes sawing rows. `barLength` is the empty
    // bar's offcut length, `last` the job's last open demand.
    static XFound OnOutlines(const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& remaining, XBarCache& cache,
                             int barLength, int stopLength, const XOptimizeDemandEntity* last, int budget,
                             const std::atomic_bool* cancel);
};

} // namespace qav::core::optimize
