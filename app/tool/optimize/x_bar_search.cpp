// The search of one cutting pattern, on lengths and on outlines.
#include "tool/optimize/x_bar_search.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include <QHash>
#include <limits>

namespace qav::core::optimize {

QVector<int> XBarSearch::PlanByLength(const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& remaining, int bar,
                                      int kerf, int stopLength, int lastOpen, int budget)
{
    QVector<int> work;
    QVector<int> best;
    qint64 used = 0;
    const auto restOf = [&] { return int(qMax<qint64>(0, bar - used)); };
    int bestLength = bar;
    int workLength = bar;
    int start = 0;
    int nodes = 0;
    for (;;) {
        for (int i = start; i < demands.size(); ++i) {
            if (remaining[i] < 1)
                continue;
            const int length = demands.at(i)->GetLength();
            int placed = 0;
            while (placed < remaining[i] && length <= bar - used) {
                used += length + kerf;
                work.append(i);
                ++placed;
            }
            if (placed > 0) {
                workLength = restOf();
                if (workLength <= stopLength)
                    break;
            }
        }
        if (workLength < bestLength) {
            best = work;
            bestLength = workLength;
        }
        if (bestLength <= stopLength || lastOpen < 0)
            break;
        const int m = work.size();
        if (m < 2 || (m == 2 && work.at(1) == lastOpen))
            break;
        if (++nodes > budget)
            break;
        const int removed = work.takeLast();
        used -= demands.at(removed)->GetLength() + kerf;
        start = removed + 1;
        workLength = restOf();
    }
    return best;
}

XBarSearch::XFound XBarSearch::OnOutlines(const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& remaining,
                                          XBarCache& cache, int barLength, int stopLength,
                                          const XOptimizeDemandEntity* last, int budget, const std::atomic_bool* cancel)
{
    // Backtracking resumes after the first demand with the id of the piece taken back.
    const int count = demands.size();
    std::vector<int> firstOfId(static_cast<size_t>(count));
    {
        QHash<QString, int> firstWithId;
        for (int i = 0; i < count; ++i)
            firstOfId[size_t(i)] = *firstWithId.insert(demands.at(i)->GetId(), firstWithId.value(demands.at(i)->GetId(), i));
    }
    // The open demands in order, with what the search reads of each: the least reach of its
    // outlines (-inf: never skipped). Demands with nothing left are passed over: openFrom holds, for
    // each index, the place in `open` of the first open demand at or after it.
    struct XOpen
    {
        const XOptimizeDemandEntity* demand;
        int index;
        int remaining;
        int slot;
        double reach;
    };
    std::vector<XOpen> open;
    std::vector<int> openFrom(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        openFrom[size_t(i)] = int(open.size());
        const int openPieces = remaining.at(i);
        if (openPieces < 1)
            continue;
        double reach = -std::numeric_limits<double>::infinity();
        const XDemandOutline& shape = cache.Shape(demands.at(i));
        if (shape.outline.size() >= 4 && shape.turned.size() >= 4)
            reach = shape.reach;
        open.push_back({demands.at(i), i, openPieces, cache.Slot(demands.at(i)), reach});
    }
    openFrom[size_t(count)] = int(open.size());
    // The pieces laid, each as its run and place in it (the run holds the piece and the bar's state
    // after it: nothing is copied but this pair), and the index of each one's demand.
    struct XPlaced
    {
        const XBarCache::XRun* run;
        int at;
        const XBarCache::XLaid& Laid() const { return run->laid[size_t(at)]; }
    };
    std::vector<XPlaced> work;
    std::vector<int> workIndex;
    const XBarCache::XStep empty = cache.Empty();
    XFound found;
    XBarCache::XStep step = empty;
    int bestLength = barLength;
    int workLength = bestLength;
    int start = 0;
    int nodes = 0;
    for (;;) {
        // As XDemandOutline::CannotFit: the piece ends beyond the rest from every anchor (read once
        // per state).
        bool roomValid = step.room.valid;
        double roomLeft = step.room.left;
        double roomEnd = step.room.right + 1.0;
        for (size_t k = size_t(openFrom[size_t(start)]); k < open.size(); ++k) {
            const XOpen& demand = open[k];
            if ((roomValid && roomLeft + demand.reach > roomEnd) || XBarCache::LaysNone(step, demand.slot))
                continue;
            const auto placed = cache.Place(step.state, demand.demand, demand.slot, demand.remaining);
            if (placed.second > 0) {
                for (int j = 0; j < placed.second; ++j) {
                    work.push_back({placed.first, j});
                    workIndex.push_back(demand.index);
                }
                step = placed.first->After(placed.second);
                roomValid = step.room.valid;
                roomLeft = step.room.left;
                roomEnd = step.room.right + 1.0;
                workLength = step.length;
                if (workLength <= stopLength)
                    break;
            }
        }
        if (workLength < bestLength) {
            found.pieces.clear();
            for (const XPlaced& piece : work)
                found.pieces.push_back(piece.Laid().piece);
            found.improved = true;
            bestLength = workLength;
        }
        if (bestLength <= stopLength)
            break;
        if (!last)
            break;
        const int m = int(work.size());
        if (m < 2 || (m == 2 && work[1].Laid().piece.demand->GetId() == last->GetId()))
            break;
        if (++nodes > budget)
            break;
        // A search on outlines can take long: a cancelled run stops within it, not after it.
        if (cancel && cancel->load()) {
            found.cancelled = true;
            break;
        }
        start = firstOfId[size_t(workIndex.back())] + 1;
        work.pop_back();
        workIndex.pop_back();
        step = work.empty() ? empty : work.back().Laid().after;
        workLength = step.length;
    }
    return found;
}

} // namespace qav::core::optimize
