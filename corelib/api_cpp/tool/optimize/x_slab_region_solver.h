// Search of the sheet cutting optimiser: the best guillotine arrangement of one region.
#pragma once
#include "api_cpp/tool/optimize/x_slab.h"
#include <QVector>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace qav::core::optimize {

// Solves regions the way the optimiser defines it (first qualifying line unturned and turned,
// two cut orders each, the arrangement that fills the remaining space best), but passes each
// line's free pieces down the search instead of recounting the tree, and reuses a solved region
// whenever width, height and the free pieces of the lines that fit it recur (sides shrunk to the
// longest run of piece sides they hold, free counts capped where they cannot run out). Lines that cannot
// fit a region can only matter there through the square stop rule, so for square ones only
// whether any remain is part of the key. The lines, kerf and switch are fixed for its lifetime.
// The search allocates in bulk only: one free-count vector is changed and restored on the way
// down, keys and per-solution piece counts live in flat stores, and solved regions are found
// through an open-addressing table of offsets into the key store.
class XSlabRegionSolver
{
public:
    // `longestSide`: the longest side of any sheet the regions are cut from. `cancel`, when
    // given, is read now and then during a search: once set, the search unwinds at once and its
    // result is meaningless (the caller throws it away).
    XSlabRegionSolver(const QVector<XSlabItem*>& lines, int kerf, bool rotate, int longestSide,
                      const std::atomic<bool>* cancel = nullptr);
    XSlabRegionSolver(const XSlabRegionSolver&) = delete;
    XSlabRegionSolver& operator=(const XSlabRegionSolver&) = delete;
    ~XSlabRegionSolver();

    // Fills `root` (no item, no children yet) with the arrangement for the given free pieces per
    // line (in the order of the lines); a region that no line fits stays empty.
    void Solve(XSlab* root, const std::vector<int>& freeCounts);

private:
    struct Line {
        int width;
        int height;
        bool square;
        qint64 keptArea; // (width + kerf) * (height + kerf)
    };
    struct Solution {
        int line = -1;
        int pair = 0;   // 0 and 1 unturned (pairs 1, 2), 2 and 3 turned (pairs 3, 4)
        int first = -1; // solutions of the kept pair's regions, by index; -1 for none
        int second = -1;
        qint64 area = 0;         // the piece plus everything placed in the kept pair
        size_t countsBegin = 0;  // pieces per line, by line index, in counts_
        size_t keyBegin = 0;     // the region's key in keys_
        std::uint32_t countsSize = 0;
        std::uint32_t keySize = 0;
    };
    struct Placement {
        int pair = 0;
        int first = -1;
        int second = -1;
        qint64 area = 0; // of the kept pair only
    };
    // A solved region: the hash of its key and its solution's index + 1 (0: the slot is empty).
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t solution = 0;
    };

    void BuildSideTable(int longestSide);
    void BuildFitTables(int longestSide);
    // Lines (bit per line, up to 64 lines) that fit a region of shrunk sides.
    std::uint64_t FitMask(int width, int height) const;
    void Change(size_t line, int delta);
    int ShrunkSide(int side) const;
    int SolveRegion(int width, int height);
    Placement Place(int width, int height, int pieceWidth, int pieceHeight, int pairBase, int line, int otherLine);
    int Store(int item, int rotated, const Placement& unturned, const Placement& turned, size_t keyBegin,
              size_t keySize);
    bool Fits(const Line& line, int width, int height) const
    {
        return (width >= line.width && height >= line.height)
               || (rotate_ && width >= line.height && height >= line.width);
    }
    // Appends the region's key to keys_ and answers its hash.
    std::uint64_t AppendKey(int width, int height, qint64 smallest, std::uint64_t fit);
    size_t FindSlot(std::uint64_t hash, size_t keyBegin, size_t keySize) const;
    void Grow();
    void Forget();
    void Build(int solution, XSlab* node) const;
    qint64 AreaOf(int solution) const { return solution >= 0 ? solutions_[size_t(solution)].area : 0; }
    void Subtract(int solution, int sign);

    QVector<XSlabItem*> items_;
    std::vector<Line> lines_;
    int kerf_;
    bool rotate_;
    std::vector<int> shrunkSide_; // by side length; sides beyond it stay as they are
    std::vector<int> free_;       // free pieces per line at the region being solved
    // Up to 64 lines, fit tests, the lines with free pieces and the keys go by bit masks.
    bool masks_ = false;
    std::uint64_t freeMask_ = 0;
    std::uint64_t squareMask_ = 0;
    std::vector<std::uint64_t> widthUpTo_;  // by side: lines whose width is at most the side
    std::vector<std::uint64_t> heightUpTo_; // by side: lines whose height is at most the side
    std::vector<Solution> solutions_;
    std::vector<std::pair<int, int>> counts_;
    std::vector<unsigned char> keys_;
    std::vector<Slot> table_; // size a power of two, at most half full
    size_t solvedCount_ = 0;
    const std::atomic<bool>* cancel_ = nullptr;
    bool cancelled_ = false;
    unsigned untilCancelCheck_ = 0;
};

} // namespace qav::core::optimize
