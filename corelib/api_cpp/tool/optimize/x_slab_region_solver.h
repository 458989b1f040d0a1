// Search of the sheet cutting optimiser: the best guillotine arrangement of one region.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/tool/optimize/x_slab.h"
#include <QVector>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace qav::core::optimize {

// Solves regions the way the optimiser defines it (first qualifying line unturned and turned,
// two cut orders each, the arrangement that fills the remaining space best), but passes each
// line's free pieces down the search instead of recounting the tree, and reuses a solved region
// whenever width, height and the free pieces of the lines that fit it recur (sides shrunk to the
// longest run of piece sides they hold, free counts capped where they cannot run out). Lines that cannot
// fit a region can only matter there through the square stop rule, so for square ones only
// whether any remain is part of the key. The lines, kerf and switch are fixed for its lifetime.
// Large jobs solve millions of regions and look them up again long after, so the time goes into
// memory reads: each solved region is one record in a flat store (its result, piece counts and
// key side by side), found through an open-addressing table of small slots, and the child
// regions of a region are looked up together so that their reads overlap. A region with room
// for one piece only is answered from its scan, without a record.
// A solved region is a function of its key alone, so a long search is shared out: helper
// threads search the same region from the top, each taking the sub-regions of a region in its
// own order, and enter what they solve into the same table, where the caller's search (which
// keeps the order above and makes every choice) finds it. A region solved by two threads at
// once is entered once: the thread that finishes second takes the record already entered (an
// equal one) and gives its own room back, so that the store holds each region about once however
// many threads search (only a record held back while its table part was locked may get a twin;
// either answers its key).
class QAV_CORE_API XSlabRegionSolver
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
    // Helper threads of a search: `count` of them (negative: two fewer than the cores), started once
    // the caller's search of one root has solved `after` regions of its own (0: at once).
    void SetHelpers(int count, size_t after);

private:
    struct Shared;
    // A helper of `main`, with its lines and tables; `seed` picks its orders.
    XSlabRegionSolver(const XSlabRegionSolver& main, std::uint64_t seed);
    // A solved region: 1 + the offset of its record in the store (in four-byte units); 0 for a
    // region that holds nothing; LEAF | line << 1 | turned for a region of one piece, which has
    // no record.
    using Ref = std::uint32_t;
    static constexpr Ref LEAF = Ref(1) << 31;
    struct Line {
        int width;
        int height;
        bool square;
        qint64 area;
        qint64 keptArea; // (width + kerf) * (height + kerf)
    };
    // A region ready to be looked up: its shrunk sides and its key, on the scratch stack.
    struct Probe {
        int width = 0;
        int height = 0;
        bool empty = true; // no line with free pieces fits: it holds nothing
        size_t keyBegin = 0;
        std::uint32_t keySize = 0;
        std::uint64_t hash = 0;
        Ref leaf = 0;          // set when the region holds one piece only
        int item = -1;         // the lines placed unturned and turned
        int rotated = -1;
        bool unturnedFirst = true;
    };
    // One placement of a region's piece.
    struct Placement {
        int line = -1;
        int other = -1; // the other placement's line, taken meanwhile; -1 for none
        int pieceWidth = 0;
        int pieceHeight = 0;
        int pairBase = 0; // 0 unturned (pairs 1, 2), 2 turned (pairs 3, 4)
    };
    // A placement and the regions of its two cut orders (pairs), explored together.
    struct Branch {
        Placement at;
        Probe first[2];
        Probe second[2];
        Ref firstRef[2] = {0, 0};
        Ref secondRef[2] = {0, 0};
    };
    // A record in the store is bytes, its numbers as variable-length integers (seven bits a
    // byte): the key's size and the key, line * 4 + pair (0 and 1 unturned: pairs 1, 2; 2 and 3
    // turned: pairs 3, 4), then the pieces per line that has pieces in it (the number of lines,
    // then line and count for each), from which its area follows. The kept pair's regions are
    // not kept: they are looked up again when the layout is built, with the same free counts
    // and so the same keys.
    struct Solution {
        std::uint32_t line = 0;
        std::uint32_t pair = 0;
    };
    void BuildSideTable(int longestSide);
    void BuildFitTables(int longestSide);
    // Lines (bit per line, up to 64 lines) that fit a region of shrunk sides.
    std::uint64_t FitMask(int width, int height) const;
    void Change(size_t line, int delta);
    int ShrunkSide(int side) const;
    bool Fits(const Line& line, int width, int height) const
    {
        return (width >= line.width && height >= line.height)
               || (rotate_ && width >= line.height && height >= line.width);
    }
    // Makes the key of a region for the free counts of now and starts reading its slot.
    Probe Prepare(int width, int height);
    // The solved region of a prepared probe (for the same free counts), solving it when new.
    Ref Resolve(const Probe& probe);
    // The record of a prepared probe's region in the table; 0 when there is none yet.
    Ref Find(const Probe& probe) const;
    void Peek(const Probe& probe) const;
    Ref SolveNew(const Probe& probe);
    void Scan(Probe& probe, std::uint64_t fit) const;
    int MakeBranches(const Probe& probe, Placement* branches) const;
    bool HoldsOnePiece(const Probe& probe);
    bool HoldsNothing(int width, int height) const;
    void Explore(const Probe& region, Branch* branches, int count);
    void Take(const Placement& place, int sign);
    qint64 PairArea(const Branch& branch, int pair) const { return AreaOf(branch.firstRef[pair]) + AreaOf(branch.secondRef[pair]); }
    Ref Store(const Probe& probe, int line, int pair, Ref first, Ref second);
    // Appends the region's key to the scratch keys and answers its hash.
    std::uint64_t AppendKey(int width, int height, qint64 smallest, std::uint64_t fit);
    static std::uint32_t TagOf(std::uint64_t hash) { return std::uint32_t(hash >> 32); }
    // The slots of the table part that `hash` belongs to (by its low bits), each the key's tag
    // (the high half of its hash: its low bits give the slot's home, the others tell most keys
    // apart without reading their records) in its high half and its record below, 0 when empty.
    struct Table {
        const std::uint64_t* cells;
        size_t mask;
    };
    Table TableOf(std::uint64_t hash) const;
    // Enters a new record and answers the record that answers its key: the new one, or one
    // that another thread entered meanwhile.
    Ref Insert(std::uint64_t hash, Ref ref);
    // Enters a record unless its table part is locked by another thread (when `wait` is false),
    // then 0. Answers the record that answers the key, this one or an equal one entered before.
    Ref TryInsert(std::uint64_t hash, Ref ref, bool wait);
    bool SameKey(Ref a, Ref b) const;
    void InsertPending(bool wait);
    void Forget();
    size_t SolvedCount() const;
    void StartHelpers();
    void StopHelpers();
    void FreeUnreadParts();
    void RunHelper();
    void Order(const Probe& region, int count, int* order) const;
    void Build(const Probe& probe, Ref ref, XSlab* node);
    const unsigned char* RecordOf(Ref ref) const
    {
        const size_t at = ref - 1;
        return reinterpret_cast<const unsigned char*>(blocks_[at >> BLOCK_SHIFT] + (at & (BLOCK_UNITS - 1)));
    }
    // The bytes of a record after its key: area, line and pair, piece counts.
    const unsigned char* AfterKeyOf(Ref ref) const;
    unsigned char* Allocate(size_t bytes, Ref& ref);
    // Gives back the room of the record allocated last when it was not entered.
    void TakeBack(Ref ref);
    void NewBlock(size_t units);
    qint64 AreaOf(Ref ref) const;
    Solution SolutionOf(Ref ref) const;
    // The pieces per line of a solved region into `counts` (count << 32 | line, by line).
    void CountsOf(Ref ref, std::vector<std::uint64_t>& counts) const;
    void Subtract(Ref ref, int sign);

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
    // The records of solved regions, in blocks of the shared store that never move; a record's
    // offset (in four-byte units) runs through the blocks in order. Each thread fills blocks of
    // its own.
    static constexpr int BLOCK_SHIFT = 22; // 16 MiB
    static constexpr size_t BLOCK_UNITS = size_t(1) << BLOCK_SHIFT;
    std::uint32_t* const* blocks_ = nullptr;
    size_t cursor_ = 0; // the next free unit of this thread's block, and the block's end
    size_t limit_ = 0;
    size_t lastUnits_ = 0; // the size of the record allocated last
    // Keys of the regions being looked up or solved: the first scratchSize_ bytes (the buffer
    // only grows, so that keys are written in place).
    std::vector<unsigned char> scratch_;
    size_t scratchSize_ = 0;
    // Records solved while their table part was locked (it may be growing), entered later.
    struct Pending {
        std::uint64_t hash;
        Ref ref;
    };
    std::vector<Pending> pending_;
    std::vector<std::uint64_t> merged_;     // piece counts of a record being made
    std::vector<std::uint64_t> firstCounts_;
    std::vector<std::uint64_t> secondCounts_;
    std::vector<unsigned char> record_;
    const std::atomic<bool>* cancel_ = nullptr;
    bool cancelled_ = false;
    unsigned untilCancelCheck_ = 0;
    // The store and table, owned by the caller's solver and shared with its helpers.
    std::unique_ptr<Shared> own_;
    Shared* shared_ = nullptr;
    std::uint64_t seed_ = 0; // 0 for the caller's search, which keeps the order
    int helperCount_ = -1;
    size_t helpersAfter_ = 2000;
    size_t solvedHere_ = 0;
    bool helping_ = false;
    bool building_ = false;
};

} // namespace qav::core::optimize
