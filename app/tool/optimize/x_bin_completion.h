// Bin packing by completion: from first-fit decreasing towards the lower bound L2.
#pragma once
#include <QVector>
#include <functional>

namespace qav::core::optimize {

// The bars of a bin packing that starts from first-fit decreasing and refills bars exactly until
// the pieces of emptied bars need one bar fewer. Never more bars than first-fit decreasing, never
// fewer than the bound L2 (where it stops); its work, in bit-set words of the exact fills, is
// bounded by a budget (a round begun within it may take it to twice the budget, no further).
// Seeded: the same pieces always get the same bars.
class XBinCompletion
{
public:
    // Bin packing of pieces (weights: length plus kerf) into bars of `capacity` (bar length plus
    // kerf): each bar as the indices of its pieces into `weights`. `checkCancel` is called once an
    // attempt and may end the packing by an exception.
    static QVector<QVector<int>> Pack(const QVector<int>& weights, int capacity, qint64 budget,
                                      const std::function<void()>& checkCancel);
};

} // namespace qav::core::optimize
