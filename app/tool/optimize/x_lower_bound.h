// The lower bound L2 of bin packing, which the bar searches measure themselves by.
#pragma once
#include <QVector>

namespace qav::core::optimize {

// The lower bound L2 (Martello and Toth) on the bars of a bin packing: no packing of the pieces uses
// fewer. At least ceil(sum / capacity), at most the number of pieces; computed in n log n time on
// the weights (sorted once, the classes of each threshold read by prefix sums).
class XLowerBound
{
public:
    // The bound for `weights` (each at most `capacity`) on bars of `capacity`; 0 for no weights
    // or no capacity.
    static qint64 L2(QVector<int> weights, int capacity);
};

} // namespace qav::core::optimize
