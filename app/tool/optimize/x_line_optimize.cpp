// The bar (one-dimensional) cutting optimiser of a bar optimisation job.
#include "tool/optimize/x_line_optimize.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QHash>
#include <QMap>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <climits>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <vector>

using qav::entity::produce::XOptimizeDemandEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::entity::produce::XOptimizeOddmentsEntity;
using qav::entity::produce::XOptimizeResultEntity;
using qav::entity::produce::XOptimizeSawingEntity;

namespace qav::core::optimize {

namespace {

constexpr double MAX_ANGLE = 179.0;

int Remaining(const XOptimizeDemandEntity* demand) { return demand->GetAmound() - demand->GetOAmound(); }

// The demands in use in the order a generator reads them: the job's sorted order, or by length.
QList<XOptimizeDemandEntity*> DemandOrder(const XOptimizeEntity* job, bool byLength)
{
    QList<XOptimizeDemandEntity*> demands;
    job->GetDemandListByNotDel(demands);
    if (byLength)
        std::stable_sort(demands.begin(), demands.end(),
                         [](const XOptimizeDemandEntity* a, const XOptimizeDemandEntity* b) { return a->GetLength() > b->GetLength(); });
    return demands;
}

// Pieces placed by a list: amount × pieces of every pattern with an amount.
qint64 PiecesOf(const QList<XOptimizeResultEntity*>& results)
{
    qint64 pieces = 0;
    for (const XOptimizeResultEntity* result : results)
        pieces += qint64(qMax(0, result->GetAmound())) * result->GetNum();
    return pieces;
}

// A signature of a bar's pieces: identical bars have identical signatures.
QString SignatureOf(const XOptimizeResultEntity* result)
{
    QString signature;
    for (const XOptimizeSawingEntity* sawing : result->GetSawingList())
        signature += sawing->GetDemandId() + (sawing->GetIsOverturn() ? QLatin1Char('~') : QLatin1Char('|'));
    return signature;
}

bool IsSquare(double angle) { return angle == 90.0; }

// Square pieces on a square bar: placement is plain length arithmetic (no tip, no turning), so a
// pattern can be searched on numbers and laid out once at the end.
bool IsSquareJob(const QList<XOptimizeDemandEntity*>& demands, const XOptimizeOddmentsEntity* oddments)
{
    if (oddments && (!IsSquare(oddments->GetBeginAngle()) || !IsSquare(oddments->GetEndAngle())))
        return false;
    return std::all_of(demands.cbegin(), demands.cend(),
                       [](const XOptimizeDemandEntity* d) { return IsSquare(d->GetBeginAngle()) && IsSquare(d->GetEndAngle()); });
}

// The pattern search of the generator on lengths: the demand indices of the best bar found, in
// placement order. `lastOpen` is the index of the job's last open demand (-1 when none).
QVector<int> PlanByLength(const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& remaining, int bar, int kerf,
                          int stopLength, int lastOpen, int budget)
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

// First fit over bars through a tree of the bars' largest free room: the first bar with room for a
// piece is found in log time, where a scan of the bars made first-fit decreasing quadratic (a
// hundred thousand pieces one or two a bar, on each of a thousand stock lengths). Bars not opened
// yet have the whole room, so the first bar that holds a piece is the one first fit takes.
class XFirstFit
{
public:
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

private:
    int leaves_ = 1;
    std::vector<qint64> tree_;
};

// The lower bound L2 of bin packing: no packing of the pieces uses fewer bars. For each threshold k
// up to half the capacity, pieces above capacity - k each need a bar of their own, pieces above
// half need one each too, and the pieces from k to half fill what those leave free before they
// open bars of their own. At least ceil(sum / capacity).
qint64 LowerBoundL2(QVector<int> weights, int capacity)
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

// What handling one piece costs the search of whole bars beyond the words of its bit sets (the sorts,
// copies and the way back), in words: on bars of a few millimetres a piece goes through one word, and
// the search spent hundreds of times its budget's worth of time there. Pieces of 192 mm or more on
// any bar go through at least this many words already, so their budget is spent as before.
constexpr qint64 PIECE_WORDS = 5;

// One row of a subset sum on bit sets: `to` holds the sums of `from` and those sums plus `shift`,
// for the words 0 to `top`.
void AddToSums(const quint64* from, quint64* to, qint64 shift, qint64 top)
{
    const qint64 q = shift / 64;
    const int r = int(shift % 64);
    for (qint64 i = 0; i <= top; ++i) {
        quint64 shifted = 0;
        if (i - q >= 0)
            shifted = from[i - q] << r;
        if (r && i - q - 1 >= 0)
            shifted |= from[i - q - 1] >> (64 - r);
        to[i] = from[i] | shifted;
    }
}

// Bit sets of a sum with one row per piece beyond this many words (32 MB) are built per weight.
constexpr qint64 LARGE_SUM_WORDS = qint64(1) << 22;

// The pieces of a fullest bar as FillExactly finds them, for sums too large for a row per piece
// (tens of thousands of tiny pieces on a long bar took hundreds of megabytes): the copies of each
// weight go in as 1, 2, 4, ... of them, so that a weight takes a few rows, and of the copies a
// weight gives the first in the list are taken. Equally full choices may differ from a row per piece.
std::vector<int> FillGrouped(const std::vector<int>& pieces, const QVector<int>& weights, int capacity)
{
    struct XItem
    {
        int weight;
        int copies;
    };
    QHash<int, int> counts;
    QVector<int> order; // the weights in the order they first occur
    for (int piece : pieces) {
        int& count = counts[weights[piece]];
        if (count++ == 0)
            order.append(weights[piece]);
    }
    std::vector<XItem> items;
    for (int weight : qAsConst(order)) {
        int left = counts.value(weight);
        for (int c = 1; left > 0; c *= 2) {
            const int take = std::min(c, left);
            items.push_back({weight, take});
            left -= take;
        }
    }
    const int words = capacity / 64 + 1;
    std::vector<quint64> reach((items.size() + 1) * size_t(words), 0);
    reach[0] = 1;
    const auto row = [&](size_t j) { return reach.data() + j * size_t(words); };
    const auto has = [&](size_t j, qint64 t) { return (row(j)[t / 64] >> (t % 64)) & 1u; };
    for (size_t j = 0; j < items.size(); ++j)
        AddToSums(row(j), row(j + 1), qint64(items[j].weight) * items[j].copies, words - 1);
    qint64 best = capacity;
    while (best > 0 && !has(items.size(), best))
        --best;
    QHash<int, int> wanted;
    for (size_t j = items.size(); j-- > 0 && best > 0;) {
        if (!has(j, best)) {
            wanted[items[j].weight] += items[j].copies;
            best -= qint64(items[j].weight) * items[j].copies;
        }
    }
    std::vector<int> chosen;
    for (int piece : pieces) {
        const auto it = wanted.find(weights[piece]);
        if (it != wanted.end() && it.value() > 0) {
            --it.value();
            chosen.push_back(piece);
        }
    }
    return chosen;
}

// The pieces (indices into `weights`) of the fullest bar that `pieces` can give: an exact subset sum
// within `capacity` on bit sets. Of equally full choices the one keeping pieces nearer the front of
// the list is taken. `work` is charged with the words a sum over all the pieces goes through, at
// least PIECE_WORDS a piece.
std::vector<int> FillExactly(const std::vector<int>& all, const QVector<int>& weights, int capacity, qint64& work)
{
    const int words = capacity / 64 + 1;
    int top = 0; // highest word that can hold a reached sum
    for (int piece : all) {
        top = std::min(words - 1, top + weights[piece] / 64 + 1);
        work += std::max<qint64>(top + 1, PIECE_WORDS);
    }
    // A sum within the bar holds at most capacity / w pieces of weight w, and the first of them in
    // the list always serve: the copies after those are left out of the sum, which chooses the
    // same pieces on fewer rows (a bar of a few millimetres holds three pieces of fifteen, a long
    // bar of tiny pieces a third of a hundred thousand).
    std::vector<int> pieces;
    if (all.size() > 64) {
        pieces.reserve(all.size());
        QHash<int, int> copies;
        for (int piece : all) {
            const int weight = weights[piece];
            int& count = copies[weight];
            if (qint64(count + 1) * weight <= capacity) {
                ++count;
                pieces.push_back(piece);
            }
        }
    } else {
        pieces = all;
    }
    if (qint64(pieces.size()) * words > LARGE_SUM_WORDS)
        return FillGrouped(pieces, weights, capacity);
    const size_t n = pieces.size();
    std::vector<quint64> reach((n + 1) * size_t(words), 0);
    reach[0] = 1;
    const auto row = [&](size_t j) { return reach.data() + j * size_t(words); };
    const auto has = [&](size_t j, int t) { return (row(j)[t / 64] >> (t % 64)) & 1u; };
    top = 0;
    for (size_t j = 0; j < n; ++j) {
        const int weight = weights[pieces[j]];
        top = std::min(words - 1, top + weight / 64 + 1);
        AddToSums(row(j), row(j + 1), weight, top);
    }
    int best = capacity;
    while (best > 0 && !has(n, best))
        --best;
    std::vector<int> chosen;
    for (size_t j = n; j-- > 0 && best > 0;) {
        if (!has(j, best)) {
            chosen.push_back(pieces[j]);
            best -= weights[pieces[j]];
        }
    }
    return chosen;
}

// Bin packing of pieces (weights: length plus kerf) into bars of `capacity` (bar length plus kerf),
// from first-fit decreasing towards the bound L2. Each attempt keeps all bars but two, three or four
// (the least filled and others at random), frees the pieces of those, and refills the kept bars one
// at a time with the fullest choice of their own and the freed pieces (an exact subset sum), until
// the freed pieces fit one bar fewer than they came from. Equally full refills change which pieces
// stay free, which moves the search along. Seeded, with a budget of work: the same pieces always
// get the same bars, never more than first-fit decreasing gives.
QVector<QVector<int>> PackByCompletion(const QVector<int>& weights, int capacity, qint64 budget, const std::function<void()>& checkCancel)
{
    using XBins = std::vector<std::vector<int>>;
    const auto fillOf = [&](const std::vector<int>& bin) {
        qint64 fill = 0;
        for (int piece : bin)
            fill += weights[piece];
        return fill;
    };
    const auto byWeight = [&](int a, int b) { return weights[a] > weights[b] || (weights[a] == weights[b] && a < b); };
    XBins best;
    {
        std::vector<int> pieces(size_t(weights.size()));
        for (int i = 0; i < weights.size(); ++i)
            pieces[size_t(i)] = i;
        if (!std::is_sorted(pieces.begin(), pieces.end(), byWeight))
            std::sort(pieces.begin(), pieces.end(), byWeight);
        XFirstFit bars(capacity, weights.size());
        for (int piece : pieces) {
            const size_t b = size_t(bars.First(weights[piece]));
            if (b == best.size())
                best.emplace_back();
            best[b].push_back(piece);
            bars.Take(int(b), weights[piece]);
        }
    }
    const qint64 bound = LowerBoundL2(weights, capacity);
    std::mt19937 random(20261219u);
    qint64 work = 0; // bit-set words summed over, over all attempts
    // The freed pieces on `count` bars or fewer, fullest bar first; false when they do not fit.
    const auto packFreed = [&](const std::vector<int>& freed, size_t count, XBins& out) {
        std::vector<int> rest = freed;
        std::sort(rest.begin(), rest.end(), byWeight);
        for (size_t k = 0; k < count && !rest.empty(); ++k) {
            std::vector<int> bar = FillExactly(rest, weights, capacity, work);
            if (bar.empty())
                return false;
            // One pass over the rest (an erase per piece was quadratic on bars of many pieces).
            std::vector<int> taken = bar;
            std::sort(taken.begin(), taken.end());
            rest.erase(std::remove_if(rest.begin(), rest.end(),
                                      [&](int piece) { return std::binary_search(taken.begin(), taken.end(), piece); }),
                       rest.end());
            out.push_back(std::move(bar));
        }
        return rest.empty();
    };
    for (int attempt = 0; qint64(best.size()) > bound && work < budget; ++attempt) {
        checkCancel();
        const size_t emptied = std::min<size_t>(best.size(), 2 + size_t(attempt % 3));
        if (emptied < 2)
            break;
        // The least filled bar and others chosen at random are emptied.
        std::vector<size_t> order(best.size());
        for (size_t b = 0; b < order.size(); ++b)
            order[b] = b;
        const size_t least = size_t(std::min_element(best.begin(), best.end(), [&](const std::vector<int>& a, const std::vector<int>& b) {
                                        return fillOf(a) < fillOf(b);
                                    }) - best.begin());
        std::swap(order[0], order[least]);
        for (size_t k = 1; k < emptied; ++k)
            std::swap(order[k], order[k + random() % (order.size() - k)]);
        std::vector<int> freed;
        XBins kept;
        for (size_t k = 0; k < order.size(); ++k) {
            const std::vector<int>& bin = best[order[k]];
            if (k < emptied)
                freed.insert(freed.end(), bin.begin(), bin.end());
            else
                kept.push_back(bin);
        }
        XBins last;
        bool done = packFreed(freed, emptied - 1, last);
        for (int round = 0; !done && round < 24 && work < budget; ++round) {
            bool changed = false;
            std::vector<size_t> visit(kept.size());
            for (size_t b = 0; b < visit.size(); ++b)
                visit[b] = b;
            std::shuffle(visit.begin(), visit.end(), random);
            for (size_t b : visit) {
                // A round begun within the budget is finished, unless it alone costs another budget:
                // on long bars holding many pieces one round went through fifty budgets.
                if (work >= 2 * budget)
                    break;
                std::vector<int>& bin = kept[b];
                std::vector<int> pieces = bin;
                pieces.insert(pieces.end(), freed.begin(), freed.end());
                // Larger pieces are kept in the bars first; every other round the preference is
                // shuffled, so that equally full bars take other pieces.
                if (round % 2 == 0)
                    std::sort(pieces.begin(), pieces.end(), byWeight);
                else
                    std::shuffle(pieces.begin(), pieces.end(), random);
                std::vector<int> chosen = FillExactly(pieces, weights, capacity, work);
                const qint64 before = fillOf(bin);
                const qint64 after = fillOf(chosen);
                if (after < before)
                    continue;
                std::vector<int> oldSorted = bin;
                std::vector<int> newSorted = chosen;
                std::sort(oldSorted.begin(), oldSorted.end());
                std::sort(newSorted.begin(), newSorted.end());
                if (oldSorted == newSorted)
                    continue;
                changed = changed || after > before || round % 2 == 1;
                std::vector<int> rest;
                for (int piece : pieces)
                    if (!std::binary_search(newSorted.begin(), newSorted.end(), piece))
                        rest.push_back(piece);
                bin = std::move(chosen);
                freed = std::move(rest);
                last.clear();
                if (packFreed(freed, emptied - 1, last)) {
                    done = true;
                    break;
                }
            }
            if (!changed)
                break;
        }
        if (done) {
            kept.insert(kept.end(), last.begin(), last.end());
            best = std::move(kept);
        }
    }
    QVector<QVector<int>> output;
    for (const std::vector<int>& bin : best)
        output.append(QVector<int>(bin.begin(), bin.end()));
    return output;
}

// One bar filled to the greatest length the remaining pieces allow: a subset sum of the pieces'
// lengths plus kerf within the bar plus one kerf, on bit sets (one per piece group, for the way back).
QVector<int> PlanBestFill(const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& remaining, int bar, int kerf)
{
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
        AddToSums(reach[j].data(), to.data(), items[j].weight, words - 1);
        const int extra = (words * 64) - (capacity + 1);
        if (extra > 0)
            to[size_t(words - 1)] &= ~quint64(0) >> extra;
    }
    int best = capacity;
    while (best > 0 && !has(reach[items.size()], best))
        --best;
    QVector<int> counts(demands.size(), 0);
    for (size_t j = items.size(); j-- > 0 && best > 0;) {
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

} // namespace

// Shared by the searches on outlines and first-fit decreasing.
namespace bar_search {

// The outlines of a demand's piece, as laid unturned and turned, and the least distance from a
// left point of an outline (where a piece is anchored) to one of its right points.
struct XPieceShape
{
    QVector<QVector2D> outline;
    QVector<QVector2D> turned;
    double reach = 0.0;
    bool ready = false;

    void Make(const XOptimizeDemandEntity* demand, bool overturn)
    {
        demand->GetPolylineVector(outline, 0, false);
        if (overturn)
            demand->GetPolylineVector(turned, 0, true);
        else
            turned = outline;
        reach = std::min(LeastReach(outline), LeastReach(turned));
        ready = true;
    }

    // True when the placement cannot lay a piece on `rest`: wherever it anchors the piece (at the
    // left end of the rest's lower or upper edge, moved left by the tip at most), both right
    // points of the piece lie beyond the rest by more than a millimetre, so neither is inside
    // it. Saves the placement's polygon tests for the many demands that no longer fit.
    bool CannotFit(const QVector<QVector2D>& rest, int tip) const { return CannotFit(XRoom(rest, tip)); }

    // Where a rest anchors pieces and where it ends, for many pieces tried on one rest.
    struct XRoom
    {
        XRoom() = default;
        XRoom(const QVector<QVector2D>& rest, int tip)
        {
            if (rest.size() < 4)
                return;
            valid = true;
            right = rest.at(0).x();
            for (const QVector2D& point : rest)
                right = std::max(right, double(point.x()));
            left = std::min(rest.at(0).x(), rest.at(3).x()) - double(std::max(0, tip));
        }
        bool valid = false;
        double left = 0.0;
        double right = 0.0;
    };
    bool CannotFit(const XRoom& room) const
    {
        return room.valid && outline.size() >= 4 && turned.size() >= 4 && room.left + reach > room.right + 1.0;
    }

private:
    static double LeastReach(const QVector<QVector2D>& points)
    {
        if (points.size() < 4)
            return 0.0;
        double least = points.at(1).x() - points.at(0).x();
        for (int anchor : {0, 3}) {
            for (int end : {1, 2})
                least = std::min(least, double(points.at(end).x()) - double(points.at(anchor).x()));
        }
        return least;
    }
};

// A piece laid by the search of a pattern on outlines: its demand and what its sawing row will
// record.
struct XPiece
{
    const XOptimizeDemandEntity* demand;
    int leftTo;
    bool turned;
    int tipBegin;
    int tipEnd;
};

} // namespace bar_search

using bar_search::XPiece;
using bar_search::XPieceShape;

// The placement of the search on outlines for one job and bar, computed once per case and kept
// for every pattern searched on that bar: the free rest of a bar depends only on its last piece
// (the one furthest right), and the pieces a demand lays on a rest, one after another, only on
// that rest. Answers as the entities' own placement on a pattern of those pieces does. The search
// walks from state to state by pointers: each state reaches the runs laid on its rest, and each run
// the state the bar is in after each of its pieces, so a step of the search hashes nothing.
// Many states leave the very same rest (another piece ending at the same place with the same cut),
// so the runs belong to the rest, found by its points bit for bit, and each is laid once for all.
class XLineOptimize::XBarCache
{
public:
    XBarCache(XOptimizeEntity* job, XOptimizeOddmentsEntity* oddments)
        : probe_(job, oddments), overturn_(job->GetIsOverturn()), tip_(job->GetIgnoreTip())
    {
        // The pattern finds the last piece's demand by its id: the first demand of the job with it.
        QHash<QString, const XOptimizeDemandEntity*> firstWithId;
        for (const XOptimizeDemandEntity* demand : job->GetDemandList()) {
            if (!firstWithId.contains(demand->GetId()))
                firstWithId.insert(demand->GetId(), demand);
            byId_.insert(demand, firstWithId.value(demand->GetId()));
            slots_.insert(demand, slots_.size());
        }
    }

    // The demand's place among the job's demands, for Place (-1 for one the job does not hold).
    int Slot(const XOptimizeDemandEntity* demand) const { return slots_.value(demand, -1); }

    // A state of the bar: the piece that decides its rest, the first of those furthest right, as
    // a pattern finds it.
    struct XKey
    {
        const XOptimizeDemandEntity* demand = nullptr; // the last piece's: null for an empty bar
        int leftTo = 0;
        bool turned = false;
        bool operator==(const XKey& other) const
        {
            return demand == other.demand && leftTo == other.leftTo && turned == other.turned;
        }
        friend uint qHash(const XKey& key, uint seed)
        {
            quint64 h = seed;
            for (const quint64 part : {quint64(quintptr(key.demand)), quint64(uint(key.leftTo)), quint64(key.turned)})
                h = (h ^ part) * 0x9E3779B97F4A7C15ULL;
            return uint(h ^ (h >> 32));
        }
    };

    struct XRun;
    struct XState;
    // A state as the search keeps it on its stack, with what a step reads of it copied beside it:
    // taking a piece back then reads nothing but the stack.
    struct XStep
    {
        XState* state = nullptr;
        XPieceShape::XRoom room;
        int length = 0;
        const quint64* none = nullptr; // the state's rest's XRest::none
    };
    // Runs found by their demand.
    using XRunList = std::vector<std::pair<const XOptimizeDemandEntity*, XRun*>>;
    // A free rest and the runs of pieces laid on it so far, shared by every state that leaves it.
    struct XRest
    {
        QVector<QVector2D> rest;
        XRunList runs;
        std::vector<XRun*> bySlot; // the runs by the demand's slot, once the rest has many
        std::vector<quint64> none; // bits by slot: the demands known to lay no piece on the rest
        XPieceShape::XRoom room;
        int length = 0;
    };
    // A state: its key and the free rest it leaves (with where that anchors pieces and its offcut
    // length), shared with the other states that leave the same. A run whose first piece does not
    // lie further right than the state's last piece leaves the bar in this state, not in the first
    // piece's: such runs (rare) are the state's own.
    struct XState
    {
        XKey key;
        XRest* shared = nullptr;
        XRunList own;
    };
    // The pieces one demand lays on a rest, one after another, and the state of the bar after each
    // of them (on a shared rest: as after a state whose last piece each first piece passes).
    struct XLaid
    {
        XPiece piece;
        XStep after;
    };
    struct XRun
    {
        std::vector<XLaid> laid;
        XStep last;              // the state after the last piece laid, beside the run's flags
        QVector<QVector2D> rest; // what the pieces leave
        int firstLeftTo = 0;     // the first piece's, once there is one
        bool done = false;
        // The state after the first `count` pieces.
        const XStep& After(int count) const { return count == int(laid.size()) ? last : laid[size_t(count) - 1].after; }
        // Lays `piece` next, the bar then in `after`.
        void Append(const XPiece& piece, const XStep& after)
        {
            if (laid.empty())
                firstLeftTo = piece.leftTo;
            laid.push_back({piece, after});
            last = after;
        }
    };

    int Tip() const { return tip_; }

    // The outlines of the demand's piece.
    XPieceShape& Shape(const XOptimizeDemandEntity* demand)
    {
        XPieceShape& shape = shapes_[demand];
        if (!shape.ready)
            shape.Make(demand, overturn_);
        return shape;
    }

    // The empty bar.
    XStep Empty() { return StepOf(State(XKey())); }

    static XStep StepOf(XState* state)
    {
        return {state, state->shared->room, state->shared->length, state->shared->none.data()};
    }

    // True when the run's first piece lies further right than the state's last piece (or there is
    // none): the bar is then in the first piece's state after it, as the run records.
    static bool Passes(const XState* state, const XRun* run)
    {
        return !state->key.demand || run->laid.empty() || run->firstLeftTo > state->key.leftTo;
    }

    // True when the demand in `slot` is known to lay no piece in the step's state: Place would
    // answer no pieces, and the search need not look at the run.
    static bool LaysNone(const XStep& step, int slot)
    {
        return slot >= 0 && ((step.none[size_t(slot) >> 6] >> (unsigned(slot) & 63U)) & 1U) != 0;
    }

    // The state after `piece` is laid in state `before`: the piece decides the rest when it lies
    // further right than the piece that did (strictly: the first furthest right stays).
    XState* After(XState* before, const XPiece& piece)
    {
        if (before->key.demand && !(piece.leftTo > before->key.leftTo))
            return before;
        return State(KeyOf(piece));
    }

    static XKey KeyOf(const XPiece& piece)
    {
        XKey key;
        key.demand = piece.demand;
        key.leftTo = piece.leftTo;
        key.turned = piece.turned;
        return key;
    }

    // The run of the first `count` pieces (or fewer, the second of the pair) that `demand` lays on
    // the rest of a state.
    //
    // Inline, the case of most steps: a run laid before on a rest that finds its runs by slot, as
    // long as asked for or ended, whose first piece passes the state's last one.
    std::pair<const XRun*, int> Place(XState* state, const XOptimizeDemandEntity* demand, int slot, int count)
    {
        const XRest* shared = state->shared;
        if (slot >= 0 && !shared->bySlot.empty()) {
            const XRun* run = shared->bySlot[size_t(slot)];
            if (run && (run->done || int(run->laid.size()) >= count) && Passes(state, run))
                return {run, std::min(count, int(run->laid.size()))};
        }
        return PlaceAll(state, demand, slot, count);
    }

    // Place in every case: finds or makes the run, lays pieces as far as asked, and gives a state
    // whose last piece the first does not pass a run of its own.
    Q_NEVER_INLINE std::pair<const XRun*, int> PlaceAll(XState* state, const XOptimizeDemandEntity* demand, int slot, int count)
    {
        XRest* shared = state->shared;
        const bool dense = slot >= 0 && !shared->bySlot.empty();
        XRun* run = dense ? shared->bySlot[size_t(slot)] : FindRun(shared->runs, demand);
        if (!run) {
            run = AddRun(shared->runs, demand);
            if (dense) {
                shared->bySlot[size_t(slot)] = run;
            } else if (shared->runs.size() == MANY_RUNS) {
                // A rest many demands are tried on (the empty bar, short first pieces) finds them
                // by slot rather than by a scan.
                shared->bySlot.assign(size_t(slots_.size()), nullptr);
                for (const auto& entry : shared->runs) {
                    const int at = Slot(entry.first);
                    if (at >= 0)
                        shared->bySlot[size_t(at)] = entry.second;
                }
            }
            run->rest = shared->rest;
            if (Shape(demand).CannotFit(shared->room))
                run->done = true;
        }
        // One piece at a time, as the placement goes on: a piece that leaves the rest no shorter
        // (one laid over the end by the tip, or one that cuts nothing) is its last.
        while (!run->done && int(run->laid.size()) < count) {
            const XPieceShape& shape = Shape(demand);
            // The rest left by the pieces so far may be too short for another: the placement would
            // lay none (most runs end so), found without its polygon tests.
            if (shape.CannotFit(run->rest, tip_)) {
                run->done = true;
                break;
            }
            const float before = run->rest.at(0).x();
            QVector<XOptimizeResultEntity::XSawingPlace>& places = places_;
            places.resize(0);
            probe_.LayPieces(demand, shape.outline, shape.turned, run->rest, 1, places);
            for (const XOptimizeResultEntity::XSawingPlace& place : qAsConst(places)) {
                const XPiece piece{demand, place.leftTo, place.turned, place.tipBegin, place.tipEnd};
                run->Append(piece, StepOf(run->laid.empty() ? State(KeyOf(piece)) : After(run->last.state, piece)));
            }
            run->done = places.isEmpty() || !(run->rest.at(0).x() > before);
        }
        if (run->done && run->laid.empty() && slot >= 0)
            shared->none[size_t(slot) >> 6] |= quint64(1) << (unsigned(slot) & 63U);
        const int laid = std::min(count, int(run->laid.size()));
        if (Passes(state, run))
            return {run, laid};
        // The first piece does not pass the state's last one: the bar stays in this state after it.
        XRun* own = FindRun(state->own, demand);
        if (!own)
            own = AddRun(state->own, demand);
        while (int(own->laid.size()) < laid) {
            const XPiece& piece = run->laid[own->laid.size()].piece;
            own->Append(piece, StepOf(After(own->laid.empty() ? state : own->last.state, piece)));
        }
        return {own, laid};
    }

private:
    static constexpr size_t MANY_RUNS = 8;

    static XRun* FindRun(const XRunList& list, const XOptimizeDemandEntity* demand)
    {
        for (const auto& entry : list) {
            if (entry.first == demand)
                return entry.second;
        }
        return nullptr;
    }
    // A new empty run of the demand, listed in `list`.
    XRun* AddRun(XRunList& list, const XOptimizeDemandEntity* demand)
    {
        runs_.emplace_back();
        list.emplace_back(demand, &runs_.back());
        return &runs_.back();
    }

    XState* State(const XKey& key)
    {
        if (XState* known = states_.Find(key))
            return known;
        stateStore_.emplace_back();
        XState* state = &stateStore_.back();
        states_.Insert(key, state);
        state->key = key;
        // The rest after an unturned piece is the bar cut at the piece's right end: it follows
        // from where that end lies and from its cut angle alone (the end's float x is the exact
        // sum of the start and the length), so pieces ending alike share it without the geometry.
        const XOptimizeDemandEntity* demand = key.demand ? byId_.value(key.demand) : nullptr;
        XRest** byEnd = nullptr;
        if (demand && !key.turned) {
            byEnd = &byEnd_[XEndKey::Of(std::max(0, key.leftTo) + demand->GetLength(), demand->GetEndAngle())];
            if (*byEnd) {
                state->shared = *byEnd;
                return state;
            }
        }
        QVector<QVector2D> rest;
        if (demand)
            probe_.GetOddmentsPolylineVector(demand, key.leftTo, key.turned, rest);
        else
            probe_.GetOddmentsPolylineVector(rest);
        XRest*& shared = rests_[XRestKey{rest}];
        if (!shared) {
            restStore_.emplace_back();
            shared = &restStore_.back();
            shared->rest = rest;
            shared->none.assign((size_t(slots_.size()) + 63) / 64, 0);
            shared->room = XPieceShape::XRoom(shared->rest, tip_);
            shared->length = XOptimizeResultEntity::GetOddmentsLength(shared->rest);
        }
        if (byEnd)
            *byEnd = shared;
        state->shared = shared;
        return state;
    }

    // Where an unturned piece ends and its end angle, bit for bit.
    struct XEndKey
    {
        int end = 0;
        quint64 angle = 0;
        static XEndKey Of(int end, double angle)
        {
            XEndKey key;
            key.end = end;
            std::memcpy(&key.angle, &angle, sizeof(angle));
            return key;
        }
        bool operator==(const XEndKey& other) const { return end == other.end && angle == other.angle; }
        friend uint qHash(const XEndKey& key, uint seed)
        {
            const quint64 h = (quint64(uint(key.end)) * 0x9E3779B97F4A7C15ULL) ^ (key.angle + seed) * 0xC2B2AE3D27D4EB4FULL;
            return uint(h ^ (h >> 32));
        }
    };

    // A rest found by its points bit for bit: equal points that differ in sign of a zero could
    // lay pieces otherwise.
    struct XRestKey
    {
        QVector<QVector2D> points;
        bool operator==(const XRestKey& other) const
        {
            return points.size() == other.points.size()
                   && std::memcmp(points.constData(), other.points.constData(), size_t(points.size()) * sizeof(QVector2D)) == 0;
        }
        friend uint qHash(const XRestKey& key, uint seed)
        {
            return qHashBits(key.points.constData(), size_t(key.points.size()) * sizeof(QVector2D), seed);
        }
    };

    const XOptimizeResultEntity probe_; // an empty pattern on the bar: the placement and the rests
    QVector<XOptimizeResultEntity::XSawingPlace> places_; // what Place lays, kept for its room
    bool overturn_;
    int tip_;
    QHash<const XOptimizeDemandEntity*, const XOptimizeDemandEntity*> byId_;
    QHash<const XOptimizeDemandEntity*, int> slots_;
    QHash<const XOptimizeDemandEntity*, XPieceShape> shapes_;
    // The states by key in one open-addressed table: a cache holds up to millions of them, which
    // a QHash made a node each.
    class XStateTable
    {
    public:
        XState* Find(const XKey& key) const
        {
            if (entries_.empty())
                return nullptr;
            for (size_t at = qHash(key, 0U) & mask_;; at = (at + 1) & mask_) {
                const XEntry& entry = entries_[at];
                if (!entry.state)
                    return nullptr;
                if (entry.key == key)
                    return entry.state;
            }
        }
        void Insert(const XKey& key, XState* state)
        {
            if ((used_ + 1) * 4 > entries_.size() * 3)
                Grow();
            Put(key, state);
            ++used_;
        }

    private:
        struct XEntry
        {
            XKey key;
            XState* state = nullptr;
        };
        void Put(const XKey& key, XState* state)
        {
            size_t at = qHash(key, 0U) & mask_;
            while (entries_[at].state)
                at = (at + 1) & mask_;
            entries_[at] = {key, state};
        }
        void Grow()
        {
            std::vector<XEntry> old(std::max<size_t>(64, entries_.size() * 2));
            old.swap(entries_);
            mask_ = entries_.size() - 1;
            for (const XEntry& entry : old) {
                if (entry.state)
                    Put(entry.key, entry.state);
            }
        }
        std::vector<XEntry> entries_;
        size_t mask_ = 0;
        size_t used_ = 0;
    };
    XStateTable states_;
    QHash<XRestKey, XRest*> rests_;
    QHash<XEndKey, XRest*> byEnd_;
    std::deque<XState> stateStore_; // stays where it is while the cache lives
    std::deque<XRest> restStore_;
    std::deque<XRun> runs_;
};

namespace {

// Lays the planned pieces onto the pattern by the entities' own placement; false when the placement
// does not realise the plan.
bool Realise(XOptimizeResultEntity* pattern, const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& plan)
{
    int i = 0;
    while (i < plan.size()) {
        int j = i;
        while (j < plan.size() && plan.at(j) == plan.at(i))
            ++j;
        const XOptimizeDemandEntity* demand = demands.at(plan.at(i));
        QVector<QVector2D> rest;
        QVector<QVector2D> outline;
        pattern->GetOddmentsPolylineVector(rest);
        demand->GetPolylineVector(outline, 0, false);
        QVector<QVector2D> turned = outline;
        QList<XOptimizeSawingEntity*> placed;
        pattern->RecursionSawing(demand, outline, turned, rest, j - i, placed);
        pattern->AppendSawingList(placed);
        if (placed.size() != j - i)
            return false;
        i = j;
    }
    return true;
}

// Marks the check failed and appends text 785 and ":" with what is out of range, entries joined by "<-".
void AppendOutOfRange(XInfo& info, const QString& what)
{
    info.SetIsFunResult(false);
    if (!info.GetIsEmpty())
        info.Append(QStringLiteral("<-"));
    info.Append(785);
    info.Append(QStringLiteral(":") + what);
}

} // namespace

XLineOptimize::XLineOptimize() : QObject(nullptr) {}

void XLineOptimize::OnSetProgress(int iSetp)
{
    X_LOG_DEBUG << iSetp;
}

void XLineOptimize::Begin(XOptimizeEntity* pOptimizeEntity)
{
    Begin(pOptimizeEntity, nullptr, nullptr);
}

void XLineOptimize::Step(int percent, XLanguageContentType text)
{
    // Each report becomes a queued event for the GUI thread: a percentage is reported once (many
    // stock lengths advance the progress by less than one per length).
    if (percent != reported_) {
        reported_ = percent;
        emit SendProgressOf(percent);
    }
    if (text) {
        XInfo info(text);
        emit SendCommandMsg(info.GetInfo());
    }
}

void XLineOptimize::CheckCancel() const
{
    if (cancel_ && cancel_->load())
        throw XCancelled();
}

bool XLineOptimize::Begin(XOptimizeEntity* job, const std::atomic_bool* cancel, XInfo* outcome)
{
    if (!job) {
        X_LOG_INFO << QStringLiteral("XLineOptimize::Begin参数pOptimizeEntity为空");
        return false;
    }
    cancel_ = cancel;
    reported_ = -1;
    const int originalLength = job->GetSourceMaterialLength();
    Step(1, 10003);
    X_LOG_DEBUG << QStringLiteral("需求数量：") + job->GetDemandStr();
    X_LOG_DEBUG << QStringLiteral("分析优化等级");
    Step(2, 10004);
    XInfo info;
    if (!AnalysisOptimizeLevel(job, info)) {
        Step(100);
        emit SendCommandMsg(info.GetInfo());
        emit SendOptimizeComplete();
        if (outcome)
            *outcome = info;
        return false;
    }

    XResultList oddmentsResults;
    XSeries best;
    int bestLength = originalLength;
    try {
        X_LOG_DEBUG << QStringLiteral("料头优化");
        Step(3, 10005);
        if (job->GetIsOdd() && job->GetOddmentsAmound() > 0) {
            OddmentsOptimize(job, oddmentsResults);
            job->ClearOAmound();
        }
        Step(5, 10006);
        QList<int> candidates;
        if (job->GetIsElongate()) {
            candidates.append(job->GetMinElongate());
            if (job->GetAcceptOddmentsLength() > 0) {
                const int h = (job->GetMaxElongate() - job->GetMinElongate()) / job->GetAcceptOddmentsLength();
                for (int i = 1; i <= h - 1; ++i)
                    candidates.append(job->GetMinElongate() + i * job->GetAcceptOddmentsLength());
            }
            candidates.append(job->GetMaxElongate());
        } else {
            candidates.append(job->GetSourceMaterialLength());
        }
        X_LOG_DEBUG << QStringLiteral("源料优化");

        // The stock lengths are searched as one after another would search them: the first with the
        // placed counts the job came with, the others with none. Run by a pool that has idle
        // workers, those may take lengths too: each on a copy of the job as it is now (the job
        // itself changes while this thread searches its own lengths on it). Progress goes out in
        // the lengths' order.
        const float s = 0.2f * (90.0f / float(candidates.size()));
        float p = 5.0f;
        std::vector<XSeries> searched(size_t(candidates.size()));
        const std::unique_ptr<const XOptimizeEntity> original(XThreadPool::GetCanShare() ? new XOptimizeEntity(*job) : nullptr);
        const QThread* own = QThread::currentThread();
        const auto search = [&](int index) {
            std::unique_ptr<XOptimizeEntity> copy;
            XOptimizeEntity* target = job;
            if (QThread::currentThread() != own) {
                copy.reset(new XOptimizeEntity(*original));
                target = copy.get();
            }
            if (index > 0)
                target->ClearOAmound();
            target->SetSourceMaterialLength(candidates.at(index));
            XSeries series = SearchLength(target, oddmentsResults, candidates.at(index), candidates.size());
            for (XOptimizeResultEntity* result : series.results)
                result->SetParent(job);
            searched[size_t(index)] = series;
        };
        const auto report = [&](int) {
            for (int k = 0; k < 3; ++k) {
                p += s;
                Step(int(p));
            }
        };
        try {
            if (original) {
                XThreadPool::RunShared(candidates.size(), search, report);
            } else {
                for (int index = 0; index < candidates.size(); ++index) {
                    search(index);
                    report(index);
                }
            }
        } catch (...) {
            for (XSeries& series : searched)
                DeleteAll(series.results);
            throw;
        }
        bool first = true;
        for (int index = 0; index < candidates.size(); ++index) {
            const int candidate = candidates.at(index);
            XSeries& chosen = searched[size_t(index)];
            if (first || chosen.pieces > best.pieces || (chosen.pieces == best.pieces && chosen.rate > best.rate)) {
                DeleteAll(best.results);
                best = chosen;
                bestLength = candidate;
                first = false;
            } else {
                DeleteAll(chosen.results);
            }
        }
    } catch (const XCancelled&) {
        job->ClearOAmound();
        DeleteAll(oddmentsResults);
        DeleteAll(best.results);
        job->SetSourceMaterialLength(originalLength);
        XInfo cancelled(QStringLiteral("优化已取消"));
        cancelled.SetIsFunResult(false);
        if (outcome)
            *outcome = cancelled;
        Step(100);
        emit SendCommandMsg(cancelled.GetInfo());
        emit SendOptimizeComplete();
        return false;
    }

    job->SetSourceMaterialLength(bestLength);
    X_LOG_DEBUG << QStringLiteral("优化完成");
    XResultList results = oddmentsResults + best.results;
    for (XOptimizeResultEntity* result : results)
        result->SetParent(job);
    job->SetResultList(results);
    XInfo shortfall;
    const bool whole = CheckShortfall(job, results, shortfall);
    Step(100);
    emit SendCommandMsg(whole ? XInfo(10007).GetInfo() : shortfall.GetInfo());
    emit SendOptimizeComplete();
    if (outcome)
        *outcome = whole ? XInfo(10007) : shortfall;
    return whole;
}

XLineOptimize::XSeries XLineOptimize::SearchLength(XOptimizeEntity* job, const XResultList& oddmentsResults, int candidate,
                                                   int candidateCount)
{
    XDemandList lookup;
    job->GetDemandListByNotDel(lookup);
    // A cancelled search ends by an exception: the lists held here go with it.
    XSeries direct;
    XSeries scaled;
    XSeries chosen;
    try {
        return SearchLength(job, lookup, oddmentsResults, candidate, candidateCount, direct, scaled, chosen);
    } catch (...) {
        DeleteAll(direct.results);
        DeleteAll(scaled.results);
        DeleteAll(chosen.results);
        throw;
    }
}

XLineOptimize::XSeries XLineOptimize::SearchLength(XOptimizeEntity* job, const XDemandList& lookup,
                                                   const XResultList& oddmentsResults, int candidate, int candidateCount,
                                                   XSeries& direct, XSeries& scaled, XSeries& chosen)
{
    // Every series on the stock bar of this length lays its pieces through one cache.
    XBarCache stock(job, nullptr);
    job->AddOAmound(oddmentsResults);
    direct.results = GetSeries(job, XGenerator{false, job->GetAcceptOddmentsLength()}, &stock);
    job->ClearOAmound();
    const bool hasScaled = GetScaledResultList(job, oddmentsResults, scaled.results);
    Rate(job, lookup, direct);
    if (hasScaled)
        Rate(job, lookup, scaled);
    // More pieces placed first, then the rate; ties go to the scaled list.
    if (!hasScaled || direct.pieces > scaled.pieces || (direct.pieces == scaled.pieces && direct.rate > scaled.rate)) {
        chosen = direct;
        DeleteAll(scaled.results);
    } else {
        chosen = scaled;
        DeleteAll(direct.results);
    }
    direct = XSeries();
    scaled = XSeries();

    // Further lists on the same remaining demand replace the chosen one only by more pieces
    // placed or, as many, fewer bars.
    const auto consider = [&](XResultList results) {
        XSeries other;
        other.results = results;
        Rate(job, lookup, other);
        if (other.pieces > chosen.pieces || (other.pieces == chosen.pieces && other.bars < chosen.bars)) {
            DeleteAll(chosen.results);
            chosen = other;
        } else {
            DeleteAll(other.results);
        }
    };
    // No list can use fewer bars than the remaining length over the bar length: a chosen list
    // that places every piece on that many bars is kept without trying others.
    job->AddOAmound(oddmentsResults);
    qint64 openPieces = 0;
    qint64 openLength = 0;
    QVector<int> openWeights;
    for (const XOptimizeDemandEntity* demand : lookup) {
        openPieces += qMax(0, Remaining(demand));
        openLength += qint64(qMax(0, Remaining(demand))) * (demand->GetLength() + job->GetKerfWidth());
        if (demand->GetLength() <= candidate)
            openWeights.insert(openWeights.size(), qMax(0, Remaining(demand)), demand->GetLength() + job->GetKerfWidth());
    }
    job->ClearOAmound();
    const qint64 barRoom = qint64(candidate) + job->GetKerfWidth();
    // Square pieces need at least the bars of the bound L2; others at least their length.
    const qint64 barBound = barRoom <= 0 ? 0
        : IsSquareJob(lookup, nullptr) ? LowerBoundL2(openWeights, int(barRoom))
                                       : (openLength + barRoom - 1) / barRoom;
    const auto atBound = [&] { return barRoom > 0 && chosen.pieces == openPieces && chosen.bars <= barBound; };
    // Square jobs: the search of whole bars comes first and mostly ends at the bound. Where
    // it does not, more budget rarely finds a bar more, and the further series of patterns
    // seldom beat it either, at several times its time: they run for other jobs only. The
    // budget is shared by the candidate lengths: up to 8 lengths each has its share, up to 16 an
    // eighth, more lengths share twice the budget (a thousand lengths had 125 budgets). The further
    // lists go through all the pieces more than once: a length whose share does not pay for one pass
    // keeps the two series' list (a thousand lengths of a hundred thousand pieces took seconds in
    // setting the lists up alone). Up to 16 lengths every job within the bounds has the lists.
    const qint64 share = candidateCount <= 16 ? COMPLETION_BUDGET / std::min(candidateCount, 8)
                                              : 2 * COMPLETION_BUDGET / candidateCount;
    const bool further = improve_ && share >= openPieces * PIECE_WORDS;
    bool searchedBars = false;
    if (further && !atBound()) {
        job->AddOAmound(oddmentsResults);
        XResultList searched = GetCompletionResultList(job, share);
        job->ClearOAmound();
        searchedBars = !searched.isEmpty();
        consider(searched);
    }
    const int q = job->GetAcceptOddmentsLength();
    const QList<XGenerator> variants{{false, q / 2}, {false, 0}, {true, q}, {true, q / 2}, {true, 0}};
    // A further series replaces a chosen list that places every piece only by fewer bars. Where no
    // list can lay the pieces in less than their lengths (HasLengthBound), a series whose bars so far
    // and the bound of what it leaves come to the chosen list's bars cannot do that: it is dropped
    // there, unfinished, as its whole would have been.
    const bool lengthBound = HasLengthBound(job, lookup, candidate);
    for (const XGenerator& variant : further && !searchedBars ? variants : QList<XGenerator>()) {
        if (atBound())
            break;
        job->AddOAmound(oddmentsResults);
        bool dropped = false;
        XResultList results = GetSeries(job, variant, &stock, lengthBound && chosen.pieces == openPieces ? chosen.bars : 0, &dropped);
        job->ClearOAmound();
        if (dropped)
            DeleteAll(results);
        else
            consider(results);
    }
    if (further && !searchedBars && !atBound()) {
        job->AddOAmound(oddmentsResults);
        XResultList firstFit = GetFirstFitResultList(job);
        job->ClearOAmound();
        consider(firstFit);
        job->AddOAmound(oddmentsResults);
        XResultList bestFill = GetBestFillResultList(job);
        job->ClearOAmound();
        consider(bestFill);
    }

    XSeries found = chosen;
    chosen = XSeries();
    return found;
}

bool XLineOptimize::HasLengthBound(const XOptimizeEntity* job, const XDemandList& demands, int barLength)
{
    // Unturned, a piece's lower edge is its length; pieces lie apart in their bar, the kerf line of
    // one left of the next piece's lower end, so that on the lower edge of a bar each piece takes its
    // length and a kerf, the last one its length: at most the bar length and a kerf in all, less than
    // one millimetre of rounding and tolerance aside, which lengths in millimetres cannot use. With a
    // tip the pieces may reach beyond the bar, and turned ones lie in each other's cut: neither holds.
    if (job->GetIsOverturn() || job->GetIgnoreTip() != 0 || job->GetKerfWidth() < 0 || barLength <= 0
        || !(job->GetLineWidth() > 0))
        return false;
    // The places are single-precision: each piece may lose a few units of the last place of the bar's
    // length, which together with the tolerance of 0.01 stay under half a millimetre while a bar holds
    // fewer than `most` pieces.
    const qint64 room = qint64(barLength) + job->GetKerfWidth();
    const double unit = double(std::nextafter(float(room), std::numeric_limits<float>::infinity())) - double(float(room));
    const qint64 most = qint64(0.45 / (8.0 * unit));
    return std::all_of(demands.cbegin(), demands.cend(), [&](const XOptimizeDemandEntity* demand) {
        return Remaining(demand) <= 0
            || (demand->GetLength() > 0 && room / (qint64(demand->GetLength()) + job->GetKerfWidth()) < most);
    });
}

bool XLineOptimize::CheckBounds(const XOptimizeEntity* job, XInfo& info)
{
    info.SetIsFunResult(true);
    const auto fail = [&info](const QString& what) { AppendOutOfRange(info, what); };
    const int maxLength = XOptimizeEntity::MAX_LENGTH;
    const auto outside = [](qint64 value, qint64 low, qint64 high) { return value < low || value > high; };
    // A negative kerf lets a piece and its kerf come to nothing, which breaks the level rule and
    // the placement; lengths and amounts beyond the bounds overflow the sums and the lists of pieces.
    const QString lengths = QStringLiteral("（长度应在1至%1之间）").arg(maxLength);
    const QString amounts = QStringLiteral("（数量应在0至%1之间）").arg(XOptimizeEntity::MAX_AMOUNT);
    const QList<std::pair<QString, qint64>> settings{
        {QStringLiteral("源料长度"), job->GetIsElongate() ? 1 : job->GetSourceMaterialLength()},
        {QStringLiteral("最小源料长度"), job->GetIsElongate() ? job->GetMinElongate() : 1},
        {QStringLiteral("最大源料长度"), job->GetIsElongate() ? job->GetMaxElongate() : 1}};
    for (const auto& setting : settings)
        if (outside(setting.second, 1, maxLength))
            fail(setting.first + QStringLiteral("：") + QString::number(setting.second) + lengths);
    const QList<std::pair<QString, qint64>> allowances{{XInfo(66).GetInfo(), job->GetKerfWidth()},
                                                       {QStringLiteral("可接受料头长度"), job->GetAcceptOddmentsLength()},
                                                       {QStringLiteral("忽略料尖"), job->GetIgnoreTip()}};
    for (const auto& allowance : allowances)
        if (outside(allowance.second, 0, maxLength))
            fail(allowance.first + QStringLiteral("：") + QString::number(allowance.second)
                 + QStringLiteral("（应在0至%1之间）").arg(maxLength));
    if (job->GetIsElongate() && job->GetAcceptOddmentsLength() > 0
        && qint64(job->GetMaxElongate()) - job->GetMinElongate() > qint64(job->GetAcceptOddmentsLength()) * XOptimizeEntity::MAX_STOCK_LENGTHS)
        fail(QStringLiteral("源料长度范围%1至%2按%3分档超过%4档")
                 .arg(job->GetMinElongate())
                 .arg(job->GetMaxElongate())
                 .arg(job->GetAcceptOddmentsLength())
                 .arg(XOptimizeEntity::MAX_STOCK_LENGTHS));
    XDemandList demands;
    job->GetDemandListByNotDel(demands);
    qint64 pieces = 0;
    qint64 total = 0; // the job's sums of lengths are ints
    for (XOptimizeDemandEntity* demand : demands) {
        if (outside(demand->GetLength(), 1, maxLength))
            fail(demand->ToString() + lengths);
        if (outside(demand->GetAmound(), 0, XOptimizeEntity::MAX_AMOUNT))
            fail(demand->ToString() + amounts);
        pieces += qMax(0, demand->GetAmound());
        total += qint64(qMax(0, demand->GetLength())) * qMax(0, demand->GetAmound());
    }
    if (pieces > XOptimizeEntity::MAX_PIECES)
        fail(QStringLiteral("下料需求共%1件（一次优化至多%2件）").arg(pieces).arg(XOptimizeEntity::MAX_PIECES));
    else if (total > INT_MAX)
        fail(QStringLiteral("下料需求总长%1（一次优化至多%2）").arg(total).arg(INT_MAX));
    QList<XOptimizeOddmentsEntity*> oddments;
    job->GetOddmentsListByNotDel(oddments);
    for (const XOptimizeOddmentsEntity* oddment : oddments) {
        if (outside(oddment->GetLength(), 1, maxLength) || outside(oddment->GetAmound(), 0, XOptimizeEntity::MAX_AMOUNT))
            fail(QStringLiteral("料头") + QString::number(oddment->GetLength()) + QStringLiteral("*")
                 + QString::number(oddment->GetAmound()) + lengths + amounts);
    }
    return info.GetIsFunResult();
}

bool XLineOptimize::AnalysisOptimizeLevel(XOptimizeEntity* job, XInfo& info)
{
    // Values beyond what a job can hold stop the run before any sum or list is built from them.
    if (!CheckBounds(job, info))
        return false;
    info.SetIsFunResult(true);
    const int averLength = job->GetDemandAverLength();
    const int averAmound = job->GetDemandAverAmound();
    const int s = job->GetSourceMaterialLength();
    const int k = job->GetKerfWidth();
    const int q = job->GetAcceptOddmentsLength();
    const int t = job->GetIgnoreTip();
    XDemandList demands;
    job->GetDemandListByNotDel(demands);
    if (demands.isEmpty()) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("未查询到下料需求"));
        return false;
    }
    const auto fail = [&info](const QString& what) { AppendOutOfRange(info, what); };
    for (XOptimizeDemandEntity* demand : demands) {
        const bool tooLong = qint64(demand->GetLength()) > qint64(s) + 2LL * t;
        const bool tooSharp = demand->GetBeginAngle() > MAX_ANGLE || demand->GetEndAngle() > MAX_ANGLE;
        if (tooLong || tooSharp)
            fail(demand->ToString());
        const int divisor = demand->GetLength() + k;
        const int r = divisor > 0 ? s % divisor : s;
        XOptimizeLevel level = 16;
        if (r <= q)
            level = 1;
        else if (demand->GetLength() < averLength && demand->GetAmound() < averAmound)
            level = 2;
        else if (demand->GetLength() >= averLength && demand->GetAmound() < averAmound)
            level = 4;
        else if (demand->GetLength() < averLength)
            level = 8;
        demand->SetLevel(level);
    }
    job->SortDemand();
    return info.GetIsFunResult();
}

void XLineOptimize::OddmentsOptimize(XOptimizeEntity* job, XResultList& oddmentsResults)
{
    QList<XOptimizeOddmentsEntity*> oddments;
    job->GetOddmentsListByNotDel(oddments);
    for (XOptimizeOddmentsEntity* oddment : oddments) {
        if (oddment->GetOAmound() >= oddment->GetAmound())
            continue;
        XBarCache cache(job, oddment);
        do {
            CheckCancel();
            XOptimizeResultEntity* result = GetOptimizeResult(job, oddment, XGenerator{false, job->GetAcceptOddmentsLength()}, &cache);
            if (result->GetAmound() == -1) {
                delete result;
                break;
            }
            result->SetAmound(qMin(result->GetAmound(), oddment->GetAmound() - oddment->GetOAmound()));
            oddment->SetOAmound(oddment->GetOAmound() + result->GetAmound());
            job->AddOAmound(result);
            oddmentsResults.append(result);
        } while (oddment->GetOAmound() < oddment->GetAmound());
    }
}

XOptimizeResultEntity* XLineOptimize::GetOptimizeResult(XOptimizeEntity* job, XOptimizeOddmentsEntity* oddments,
                                                        const XGenerator& generator, XBarCache* cache)
{
    auto* best = new XOptimizeResultEntity(job, oddments);
    const XDemandList demands = DemandOrder(job, generator.byLength);
    if (IsSquareJob(demands, oddments)) {
        QVector<int> remaining;
        for (const XOptimizeDemandEntity* demand : demands)
            remaining.append(Remaining(demand));
        const XOptimizeDemandEntity* last = job->GetDemandByEnd();
        const int lastOpen = last ? int(demands.indexOf(const_cast<XOptimizeDemandEntity*>(last))) : -1;
        const QVector<int> plan = PlanByLength(demands, remaining, best->GetOddmentsLength(), job->GetKerfWidth(), generator.stopLength,
                                               lastOpen, NODE_BUDGET);
        if (Realise(best, demands, plan))
            return Finish(job, best);
        delete best;
        best = new XOptimizeResultEntity(job, oddments);
    }
    // The search lays pieces as numbers: the free rest of the bar after a piece and the pieces
    // a demand lays on a rest come from the bar's cache, and only the pattern that is kept becomes
    // sawing rows.
    std::unique_ptr<XBarCache> own;
    if (!cache) {
        own = std::make_unique<XBarCache>(job, oddments);
        cache = own.get();
    }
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
        const int remaining = Remaining(demands.at(i));
        if (remaining < 1)
            continue;
        double reach = -std::numeric_limits<double>::infinity();
        const XPieceShape& shape = cache->Shape(demands.at(i));
        if (shape.outline.size() >= 4 && shape.turned.size() >= 4)
            reach = shape.reach;
        open.push_back({demands.at(i), i, remaining, cache->Slot(demands.at(i)), reach});
    }
    openFrom[size_t(count)] = int(open.size());
    // The job's last open demand does not change while one pattern is searched.
    const XOptimizeDemandEntity* last = job->GetDemandByEnd();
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
    const XBarCache::XStep empty = cache->Empty();
    std::vector<XPiece> kept;
    bool improved = false;
    XBarCache::XStep step = empty;
    int bestLength = best->GetOddmentsLength();
    int workLength = bestLength;
    int start = 0;
    int nodes = 0;
    for (;;) {
        // As XPieceShape::CannotFit: the piece ends beyond the rest from every anchor (read once
        // per state).
        bool roomValid = step.room.valid;
        double roomLeft = step.room.left;
        double roomEnd = step.room.right + 1.0;
        for (size_t k = size_t(openFrom[size_t(start)]); k < open.size(); ++k) {
            const XOpen& demand = open[k];
            if ((roomValid && roomLeft + demand.reach > roomEnd) || XBarCache::LaysNone(step, demand.slot))
                continue;
            const auto placed = cache->Place(step.state, demand.demand, demand.slot, demand.remaining);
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
                if (workLength <= generator.stopLength)
                    break;
            }
        }
        if (workLength < bestLength) {
            kept.clear();
            for (const XPlaced& piece : work)
                kept.push_back(piece.Laid().piece);
            improved = true;
            bestLength = workLength;
        }
        if (bestLength <= generator.stopLength)
            break;
        if (!last)
            break;
        const int m = int(work.size());
        if (m < 2 || (m == 2 && work[1].Laid().piece.demand->GetId() == last->GetId()))
            break;
        if (++nodes > NODE_BUDGET)
            break;
        // A search on outlines can take long: a cancelled run stops within it, not after it.
        if (cancel_ && cancel_->load()) {
            delete best;
            throw XCancelled();
        }
        start = firstOfId[size_t(workIndex.back())] + 1;
        work.pop_back();
        workIndex.pop_back();
        step = work.empty() ? empty : work.back().Laid().after;
        workLength = step.length;
    }
    if (improved) {
        QList<XOptimizeSawingEntity*> sawings;
        for (const XPiece& piece : kept)
            sawings.append(best->NewSawing(piece.demand, piece.leftTo, piece.turned, piece.tipBegin, piece.tipEnd));
        best->AppendSawingList(sawings);
    }
    return Finish(job, best);
}

XOptimizeResultEntity* XLineOptimize::Finish(XOptimizeEntity* job, XOptimizeResultEntity* best)
{
    best->SortSawing();
    QMap<QString, int> counts;
    for (const XOptimizeSawingEntity* sawing : best->GetSawingList())
        ++counts[sawing->GetDemandId()];
    int amount = counts.isEmpty() ? -1 : INT_MAX;
    for (auto it = counts.cbegin(); it != counts.cend() && amount != -1; ++it) {
        const int remaining = job->GetDemandOAmound(it.key());
        amount = remaining < it.value() ? -1 : qMin(amount, remaining / it.value());
    }
    best->SetAmound(amount);
    return best;
}

XLineOptimize::XResultList XLineOptimize::GetSeries(XOptimizeEntity* job, const XGenerator& generator, XBarCache* cache,
                                                 qint64 ceiling, bool* dropped)
{
    XResultList results;
    XDemandList open;
    // Longest first, so that the bound below finds its weights sorted and need not sort them.
    if (ceiling > 0)
        open = DemandOrder(job, true);
    const int barRoom = job->GetSourceMaterialLength() + job->GetKerfWidth();
    qint64 bars = 0;
    try {
        for (;;) {
            CheckCancel();
            if (ceiling > 0) {
                QVector<int> weights;
                for (const XOptimizeDemandEntity* demand : qAsConst(open)) {
                    if (Remaining(demand) > 0 && demand->GetLength() + job->GetKerfWidth() <= barRoom)
                        weights.insert(weights.size(), Remaining(demand), demand->GetLength() + job->GetKerfWidth());
                }
                if (bars + LowerBoundL2(weights, barRoom) >= ceiling) {
                    if (dropped)
                        *dropped = true;
                    break;
                }
            }
            XOptimizeResultEntity* result = GetOptimizeResult(job, nullptr, generator, cache);
            if (result->GetAmound() == -1) {
                delete result;
                break;
            }
            job->AddOAmound(result);
            results.append(result);
            bars += qMax(0, result->GetAmound());
        }
    } catch (const XCancelled&) {
        DeleteAll(results);
        throw;
    }
    return results;
}

bool XLineOptimize::GetScaledResultList(XOptimizeEntity* job, const XResultList& oddmentsResults, XResultList& output)
{
    // The copy covers what the offcut patterns leave: pieces cut from offcuts are not cut again.
    job->AddOAmound(oddmentsResults);
    XOptimizeEntity copy(*job);
    for (XOptimizeDemandEntity* demand : copy.GetDemandList()) {
        const XOptimizeDemandEntity* own = job->GetDemandById(demand->GetId());
        demand->SetAmound(own ? Remaining(own) : demand->GetAmound());
        demand->SetOAmound(0);
    }
    job->ClearOAmound();
    for (XOptimizeOddmentsEntity* oddment : copy.GetOddmentsList())
        oddment->SetOAmound(0);

    // The largest power of ten dividing every amount; amounts that are all 0 have none.
    const QList<XOptimizeDemandEntity*>& demands = copy.GetDemandList();
    const bool allZero = std::all_of(demands.cbegin(), demands.cend(), [](const XOptimizeDemandEntity* d) { return d->GetAmound() == 0; });
    int k = 0;
    while (!allZero && !demands.isEmpty()) {
        const bool divisible = std::all_of(demands.cbegin(), demands.cend(), [](const XOptimizeDemandEntity* d) { return d->GetAmound() % 10 == 0; });
        if (!divisible)
            break;
        for (XOptimizeDemandEntity* demand : demands)
            demand->SetAmound(demand->GetAmound() / 10);
        ++k;
    }
    if (k == 0)
        return false;
    XBarCache cache(&copy, nullptr);
    output = GetSeries(&copy, XGenerator{false, copy.GetAcceptOddmentsLength()}, &cache);
    const double factor = std::pow(10.0, k);
    for (XOptimizeResultEntity* result : output) {
        result->SetAmound(int(result->GetAmound() * factor));
        result->SetParent(job);
    }
    return true;
}

XLineOptimize::XResultList XLineOptimize::GetFirstFitResultList(XOptimizeEntity* job)
{
    XDemandList demands = DemandOrder(job, true);
    if (IsSquareJob(demands, nullptr)) {
        XResultList results;
        if (FirstFitByLength(job, demands, results))
            return results;
    }
    const bool overturn = job->GetIsOverturn();
    std::vector<std::unique_ptr<XOptimizeResultEntity>> bars;
    std::vector<QVector<QVector2D>> rests;
    const int tip = job->GetIgnoreTip();
    for (XOptimizeDemandEntity* demand : demands) {
        XPieceShape shape;
        shape.Make(demand, overturn);
        QVector<QVector2D>& outline = shape.outline;
        QVector<QVector2D>& turned = shape.turned;
        // A bar that did not take a piece of this demand takes none of its later pieces either (its
        // rest stays as it was): the pieces of one demand are tried from the first bar that has
        // not refused one (trying every bar again made a hundred thousand angled pieces quadratic).
        size_t from = 0;
        for (int n = Remaining(demand); n > 0; --n) {
            CheckCancel();
            bool placed = false;
            for (size_t b = from; b < bars.size() && !placed; ++b) {
                from = b;
                if (shape.CannotFit(rests[b], tip))
                    continue;
                QList<XOptimizeSawingEntity*> pieces;
                bars[b]->RecursionSawing(demand, outline, turned, rests[b], 1, pieces);
                if (!pieces.isEmpty()) {
                    bars[b]->AppendSawingList(pieces);
                    placed = true;
                }
            }
            if (placed)
                continue;
            from = bars.size();
            auto bar = std::make_unique<XOptimizeResultEntity>(job, nullptr);
            QVector<QVector2D> rest;
            bar->GetOddmentsPolylineVector(rest);
            QList<XOptimizeSawingEntity*> pieces;
            bar->RecursionSawing(demand, outline, turned, rest, 1, pieces);
            if (pieces.isEmpty())
                break; // this demand fits no new bar: its pieces stay unplaced
            bar->AppendSawingList(pieces);
            bars.push_back(std::move(bar));
            rests.push_back(rest);
        }
    }
    // Identical bars become one pattern cut that many times.
    XResultList results;
    QHash<QString, XOptimizeResultEntity*> bySignature;
    for (auto& bar : bars) {
        const QString signature = SignatureOf(bar.get());
        if (XOptimizeResultEntity* same = bySignature.value(signature)) {
            same->SetAmound(same->GetAmound() + 1);
            continue;
        }
        XOptimizeResultEntity* result = bar.release();
        result->SortSawing();
        result->SetAmound(1);
        bySignature.insert(signature, result);
        results.append(result);
    }
    return results;
}

XLineOptimize::XResultList XLineOptimize::GetBestFillResultList(XOptimizeEntity* job)
{
    const XDemandList demands = DemandOrder(job, true);
    XResultList results;
    if (!IsSquareJob(demands, nullptr))
        return results;
    for (;;) {
        if (cancel_ && cancel_->load()) {
            DeleteAll(results);
            throw XCancelled();
        }
        QVector<int> remaining;
        for (const XOptimizeDemandEntity* demand : demands)
            remaining.append(Remaining(demand));
        const QVector<int> plan = PlanBestFill(demands, remaining, job->GetSourceMaterialLength(), job->GetKerfWidth());
        if (plan.isEmpty())
            break;
        auto* result = new XOptimizeResultEntity(job, nullptr);
        if (!Realise(result, demands, plan)) {
            delete result;
            break;
        }
        Finish(job, result);
        if (result->GetAmound() < 1) {
            delete result;
            break;
        }
        job->AddOAmound(result);
        results.append(result);
    }
    return results;
}

bool XLineOptimize::FirstFitByLength(XOptimizeEntity* job, const XDemandList& demands, XResultList& results)
{
    const int bar = job->GetSourceMaterialLength();
    const int kerf = job->GetKerfWidth();
    int pieces = 0;
    for (const XOptimizeDemandEntity* demand : demands)
        pieces += qMax(0, Remaining(demand));
    XFirstFit bars(bar, pieces);
    QVector<QVector<int>> plans;
    for (int i = 0; i < demands.size(); ++i) {
        const int length = demands.at(i)->GetLength();
        if (length > bar)
            continue;
        for (int n = Remaining(demands.at(i)); n > 0; --n) {
            const int b = bars.First(length);
            if (b == plans.size())
                plans.append(QVector<int>());
            bars.Take(b, length + kerf);
            plans[b].append(i);
        }
    }
    return RealisePlans(job, demands, plans, results);
}

bool XLineOptimize::RealisePlans(XOptimizeEntity* job, const XDemandList& demands, const QVector<QVector<int>>& plans,
                                 XResultList& results)
{
    // Identical bars become one pattern cut that many times, in the order they first occur.
    QMap<QVector<int>, int> counts;
    QList<QVector<int>> order;
    for (QVector<int> plan : plans) {
        std::sort(plan.begin(), plan.end());
        if (counts[plan]++ == 0)
            order.append(plan);
    }
    for (const QVector<int>& plan : order) {
        if (cancel_ && cancel_->load()) {
            DeleteAll(results);
            throw XCancelled();
        }
        auto* result = new XOptimizeResultEntity(job, nullptr);
        results.append(result);
        if (!Realise(result, demands, plan)) {
            DeleteAll(results);
            return false;
        }
        result->SortSawing();
        result->SetAmound(counts.value(plan));
    }
    return true;
}

XLineOptimize::XResultList XLineOptimize::GetCompletionResultList(XOptimizeEntity* job, qint64 budget)
{
    const XDemandList demands = DemandOrder(job, true);
    XResultList results;
    if (!IsSquareJob(demands, nullptr))
        return results;
    const int bar = job->GetSourceMaterialLength();
    const int kerf = job->GetKerfWidth();
    QVector<int> owner;
    QVector<int> weights;
    for (int i = 0; i < demands.size(); ++i) {
        if (demands.at(i)->GetLength() > bar)
            continue;
        for (int n = Remaining(demands.at(i)); n > 0; --n) {
            owner.append(i);
            weights.append(demands.at(i)->GetLength() + kerf);
        }
    }
    if (weights.isEmpty())
        return results;
    const QVector<QVector<int>> bins = PackByCompletion(weights, bar + kerf, budget, [this] { CheckCancel(); });
    QVector<QVector<int>> plans;
    for (const QVector<int>& bin : bins) {
        QVector<int> plan;
        for (int piece : bin)
            plan.append(owner.at(piece));
        plans.append(plan);
    }
    if (!RealisePlans(job, demands, plans, results))
        return XResultList();
    return results;
}

void XLineOptimize::Rate(XOptimizeEntity* job, const XDemandList& lookup, XSeries& series)
{
    QHash<QString, int> lengths;
    for (const XOptimizeDemandEntity* demand : lookup)
        lengths.insert(demand->GetId(), demand->GetLength() + job->GetKerfWidth());
    double numerator = 0.0;
    double denominator = 0.0;
    series.bars = 0;
    for (XOptimizeResultEntity* result : series.results) {
        result->SetParent(job);
        denominator += double(result->GetSourceMaterialSumLength());
        double sum = 0.0;
        for (const XOptimizeSawingEntity* sawing : result->GetSawingList())
            sum += lengths.value(sawing->GetDemandId());
        numerator += result->GetAmound() * sum;
        series.bars += qMax(0, result->GetAmound());
    }
    series.pieces = PiecesOf(series.results);
    series.rate = XGeometricTool::GetDoubleEqual(denominator, 0.0, 2) ? 0.0 : numerator / denominator * 100.0;
}

void XLineOptimize::DeleteAll(XResultList& list)
{
    qDeleteAll(list);
    list.clear();
}

bool XLineOptimize::CheckShortfall(XOptimizeEntity* job, const XResultList& results, XInfo& info)
{
    job->ClearOAmound();
    job->AddOAmound(results);
    XDemandList demands;
    job->GetDemandListByNotDel(demands);
    info.SetIsFunResult(true);
    for (XOptimizeDemandEntity* demand : demands) {
        if (demand->GetOAmound() >= demand->GetAmound())
            continue;
        info.SetIsFunResult(false);
        if (!info.GetIsEmpty())
            info.Append(QStringLiteral("<-"));
        info.Append(785);
        info.Append(QStringLiteral(":") + demand->ToString());
    }
    job->ClearOAmound();
    return info.GetIsFunResult();
}

} // namespace qav::core::optimize
