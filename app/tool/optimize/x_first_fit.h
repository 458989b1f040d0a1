// First fit: each piece on the first bar with room for it.
#pragma once
#include <QList>
#include <QVector>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace qav::entity::produce {
class XOptimizeDemandEntity;
class XOptimizeEntity;
class XOptimizeResultEntity;
} // namespace qav::entity::produce

namespace qav::core::optimize {

// First fit over bars through a tree of the bars' largest free room: the first bar with room for a
// piece is found in log time, where a scan of the bars made first-fit decreasing quadratic (a
// hundred thousand pieces one or two a bar, on each of a thousand stock lengths). Bars not opened
// yet have the whole room, so the first bar that holds a piece is the one first fit takes. On
// lengths, first-fit decreasing uses at most 11/9 of the fewest bars plus one.
class XFirstFit
{
public:
    // Room for up to `bars` bars of `room` each.
    XFirstFit(qint64 room, int bars)
    {
        while (leaves_ < bars)
            leaves_ *= 2;
        tree_.assign(size_t(2 * leaves_), room);
    }

    // The first bar with at least `need` free, -1 when none has.
    int First(qint64 need) const
    {
        if (tree_[1] < need)
            return -1;
        size_t node = 1;
        while (node < size_t(leaves_))
            node = tree_[2 * node] >= need ? 2 * node : 2 * node + 1;
        return int(node) - leaves_;
    }

    void Take(int bar, qint64 length)
    {
        size_t node = size_t(bar + leaves_);
        tree_[node] -= length;
        for (node /= 2; node > 0; node /= 2)
            tree_[node] = std::max(tree_[2 * node], tree_[2 * node + 1]);
    }

    // First-fit decreasing of square pieces on lengths: the demands (longest first) with their
    // open pieces in `remaining`, each piece its length and a kerf on bars of `bar`, the last piece
    // of a bar without its kerf. Each bar as the demand indices of its pieces; pieces longer than
    // the bar are left out.
    static QVector<QVector<int>> PlanByLength(const QList<qav::entity::produce::XOptimizeDemandEntity*>& demands,
                                              const QVector<int>& remaining, int bar, int kerf);

    // First-fit decreasing on outlines: each piece laid by the entities' own placement on the first
    // bar of the job that takes it, a new stock bar when none does. The bars in the order they were
    // opened; a demand that fits no new bar leaves its pieces unplaced. `checkCancel` is called once
    // a piece and may end the laying by an exception.
    static std::vector<std::unique_ptr<qav::entity::produce::XOptimizeResultEntity>>
    LayOnOutlines(qav::entity::produce::XOptimizeEntity* job, const QList<qav::entity::produce::XOptimizeDemandEntity*>& demands,
                  const QVector<int>& remaining, const std::function<void()>& checkCancel);

private:
    int leaves_ = 1;
    std::vector<qint64> tree_;
};

} // namespace qav::core::optimize
