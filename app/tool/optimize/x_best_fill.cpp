// Best fill of one bar.
#include "tool/optimize/x_best_fill.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "tool/optimize/x_exact_fill.h"
#include <vector>

using qav::entity::produce::XOptimizeDemandEntity;

namespace qav::core::optimize {

// Solves a bounded subset-sum: copies become weighted items, a bitset row per item prefix marks
// the reachable sums, and a walk back through the rows from the largest sum recovers the demand
// indices, repeated per piece in demand order.
QVector<int> XBestFill::Plan(const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& remaining, int bar, int kerf)
{
    // n pieces need only n - 1 kerfs between them, so one extra kerf lets each piece weigh its
    // length plus kerf.
    const int capacity = bar + kerf;
    if (capacity <= 0)
        return {};
    struct XItem
    {
        int demand;
        int copies;
        int weight;
    };
    std::vector<XItem> items;
    for (int i = 0; i < demands.size(); ++i) {
        const int weight = demands.at(i)->GetLength() + kerf;
        if (weight <= 0 || weight > capacity)
            continue;
        int bound = qMin(remaining[i], capacity / weight);
        // Doubling bundles still form every count up to the bound: 10 splits into 1, 2, 4 and 3.
        for (int c = 1; bound > 0; c *= 2) {
            const int take = qMin(c, bound);
            items.push_back({i, take, take * weight});
            bound -= take;
        }
    }
    const int words = capacity / 64 + 1;
    std::vector<std::vector<quint64>> reach(items.size() + 1, std::vector<quint64>(size_t(words), 0));
    reach[0][0] = 1;
    const auto has = [](const std::vector<quint64>& bits, int n) { return (bits[size_t(n / 64)] >> (n % 64)) & 1u; };
    for (size_t j = 0; j < items.size(); ++j) {
        std::vector<quint64>& to = reach[j + 1];
        XExactFill::AddToSums(reach[j].data(), to.data(), items[j].weight, words - 1);
        // Clears bits above capacity: for 100, two words leave 27 spare bits.
        const int extra = (words * 64) - (capacity + 1);
        if (extra > 0)
            to[size_t(words - 1)] &= ~quint64(0) >> extra;
    }
    int best = capacity;
    while (best > 0 && !has(reach[items.size()], best))
        --best;
    QVector<int> counts(demands.size(), 0);
    for (size_t j = items.size(); j-- > 0 && best > 0;) {
        // A sum the earlier items cannot reach must contain this one.
        if (!has(reach[j], best)) {
            counts[items[j].demand] += items[j].copies;
            best -= items[j].weight;
        }
    }
    QVector<int> plan;
    for (int i = 0; i < counts.size(); ++i)
        plan.insert(plan.size(), counts[i], i);
    return plan;
}

} // namespace qav::core::optimize
