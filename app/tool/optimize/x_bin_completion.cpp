// Bin packing by completion.
#include "tool/optimize/x_bin_completion.h"
#include "tool/optimize/x_exact_fill.h"
#include "tool/optimize/x_first_fit.h"
#include "tool/optimize/x_lower_bound.h"
#include <algorithm>
#include <random>
#include <vector>

namespace qav::core::optimize {

// Each attempt keeps all bars but two, three or four (the least filled and others at random), frees
// the pieces of those, and refills the kept bars one at a time with the fullest choice of their own
// and the freed pieces (an exact subset sum), until the freed pieces fit one bar fewer than they
// came from. Equally full refills change which pieces stay free, which moves the search along.
QVector<QVector<int>> XBinCompletion::Pack(const QVector<int>& weights, int capacity, qint64 budget,
                                           const std::function<void()>& checkCancel)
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
    const qint64 bound = XLowerBound::L2(weights, capacity);
    std::mt19937 random(20261219u);
    qint64 work = 0; // bit-set words summed over, over all attempts
    // The freed pieces on `count` bars or fewer, fullest bar first; false when they do not fit.
    const auto packFreed = [&](const std::vector<int>& freed, size_t count, XBins& out) {
        std::vector<int> rest = freed;
        std::sort(rest.begin(), rest.end(), byWeight);
        for (size_t k = 0; k < count && !rest.empty(); ++k) {
            std::vector<int> bar = XExactFill::Fill(rest, weights, capacity, work);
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
                std::vector<int> chosen = XExactFill::Fill(pieces, weights, capacity, work);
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

} // namespace qav::core::optimize
