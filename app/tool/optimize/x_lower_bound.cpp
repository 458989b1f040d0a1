// The lower bound L2 of bin packing.
#include "tool/optimize/x_lower_bound.h"
#include <algorithm>
#include <functional>
#include <vector>

namespace qav::core::optimize {

// For each threshold k up to half the capacity, pieces above capacity - k each need a bar of their
// own, pieces above half need one each too, and the pieces from k to half fill what those leave
// free before they open bars of their own.
qint64 XLowerBound::L2(QVector<int> weights, int capacity)
{
    if (weights.isEmpty() || capacity <= 0)
        return 0;
    // The weights mostly come longest first: reversed, not sorted again.
    if (std::is_sorted(weights.begin(), weights.end(), std::greater<int>()))
        std::reverse(weights.begin(), weights.end());
    else
        std::sort(weights.begin(), weights.end());
    qint64 total = 0;
    for (int w : weights)
        total += w;
    qint64 best = (total + capacity - 1) / capacity;
    // Thresholds worth trying: 0 and every distinct weight up to half the capacity.
    QVector<int> thresholds{0};
    for (int w : weights) {
        if (2 * qint64(w) > capacity)
            break;
        if (thresholds.last() != w)
            thresholds.append(w);
    }
    // The classes of a threshold as ranges of the sorted weights, their sums by prefix sums (a
    // count per threshold made the bound quadratic on many distinct lengths).
    std::vector<qint64> prefix(size_t(weights.size()) + 1, 0);
    for (int i = 0; i < weights.size(); ++i)
        prefix[size_t(i) + 1] = prefix[size_t(i)] + weights[i];
    const auto upTo = [&](qint64 value) { return qint64(std::upper_bound(weights.cbegin(), weights.cend(), value) - weights.cbegin()); };
    const qint64 halfEnd = upTo(capacity / 2); // weights w with 2w <= capacity
    for (int k : thresholds) {
        const qint64 middleEnd = upTo(qint64(capacity) - k);
        const qint64 smallBegin = qint64(std::lower_bound(weights.cbegin(), weights.cend(), k) - weights.cbegin());
        const qint64 big = weights.size() - middleEnd;
        const qint64 middle = middleEnd - halfEnd;
        const qint64 middleSum = prefix[size_t(middleEnd)] - prefix[size_t(halfEnd)];
        const qint64 small = smallBegin < halfEnd ? prefix[size_t(halfEnd)] - prefix[size_t(smallBegin)] : 0;
        const qint64 free = middle * capacity - middleSum;
        const qint64 extra = small > free ? (small - free + capacity - 1) / capacity : 0;
        best = std::max(best, big + middle + extra);
    }
    return best;
}

} // namespace qav::core::optimize
