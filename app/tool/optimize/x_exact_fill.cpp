// The exact fill of one bar: a subset sum on bit sets.
#include "tool/optimize/x_exact_fill.h"
#include <QHash>
#include <algorithm>

namespace qav::core::optimize {

// The pieces of a fullest bar as Fill finds them, for sums too large for a row per piece
// (tens of thousands of tiny pieces on a long bar took hundreds of megabytes): the copies of each
// weight go in as 1, 2, 4, ... of them, so that a weight takes a few rows, and of the copies a
// weight gives the first in the list are taken. Equally full choices may differ from a row per piece.
std::vector<int> XExactFill::FillGrouped(const std::vector<int>& pieces, const QVector<int>& weights, int capacity)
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

std::vector<int> XExactFill::Fill(const std::vector<int>& all, const QVector<int>& weights, int capacity, qint64& work)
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

} // namespace qav::core::optimize
