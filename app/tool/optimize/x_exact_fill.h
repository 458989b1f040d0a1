// The fullest bar a set of pieces can give: an exact subset sum on bit sets.
#pragma once
#include <QVector>
#include <QtGlobal>
#include <vector>

namespace qav::core::optimize {

// The exact fill of one bar: of the given pieces, those whose weights come closest to the capacity
// without passing it. Time and memory go with the pieces times the capacity in 64-bit words; sums
// that would take more than LARGE_SUM_WORDS words take each weight's copies in groups of 1, 2, 4, ...
// instead of a row per piece. The caller bounds the whole by the work it is charged.
class XExactFill
{
public:
    // What handling one piece costs the search of whole bars beyond the words of its bit sets (the
    // sorts, copies and the way back), in words: on bars of a few millimetres a piece goes through
    // one word, and the search spent hundreds of times its budget's worth of time there. Pieces of
    // 192 mm or more on any bar go through at least this many words already, so their budget is
    // spent as before.
    static constexpr qint64 PIECE_WORDS = 5;
    // Bit sets of a sum with one row per piece beyond this many words (32 MB) are built per weight.
    static constexpr qint64 LARGE_SUM_WORDS = qint64(1) << 22;

    // The pieces (indices into `weights`) of the fullest bar that `all` can give within `capacity`.
    // Of equally full choices the one keeping pieces nearer the front of the list is taken. `work`
    // is charged with the words a sum over all the pieces goes through, at least PIECE_WORDS a piece.
    static std::vector<int> Fill(const std::vector<int>& all, const QVector<int>& weights, int capacity, qint64& work);

    // One row of a subset sum on bit sets: `to` holds the sums of `from` and those sums plus
    // `shift`, for the words 0 to `top`.
    static void AddToSums(const quint64* from, quint64* to, qint64 shift, qint64 top)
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

private:
    static std::vector<int> FillGrouped(const std::vector<int>& pieces, const QVector<int>& weights, int capacity);
};

} // namespace qav::core::optimize
