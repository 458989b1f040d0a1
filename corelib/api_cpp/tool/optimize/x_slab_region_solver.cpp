// Search of the sheet cutting optimiser: the best guillotine arrangement of one region.
#include "api_cpp/tool/optimize/x_slab_region_solver.h"
#include <algorithm>
#include <cstring>
#include <limits>
#include <cstdlib>
#include <new>
#include <stdexcept>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace qav::core::optimize {

namespace {
// Solved regions kept between layouts of one run before the store starts afresh.
constexpr size_t MAX_SOLVED = 1000000;
// Records are addressed by 31-bit word offsets (16 GiB of store).
constexpr size_t MAX_STORE_WORDS = 0x7FFFFFF0u;
// Longest sheet side for which region sides are shrunk through a table.
constexpr int MAX_SIDE_TABLE = 1 << 16;
constexpr size_t FIRST_TABLE_SIZE = 1 << 12;

// Hash of a key, eight bytes at a time.
std::uint64_t HashOf(const unsigned char* bytes, size_t size)
{
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ size;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
        hash ^= hash >> 32;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    hash = (hash ^ tail) * 0xC4CEB9FE1A85EC53ULL;
    return hash ^ (hash >> 29);
}

// The lowest set bit of `mask` at `from` or above; 64 when there is none.
size_t FirstOf(std::uint64_t mask, size_t from)
{
    if (from >= 64)
        return 64;
    const std::uint64_t rest = mask & (~std::uint64_t(0) << from);
    return rest ? size_t(__builtin_ctzll(rest)) : 64;
}

// The store and the table of a large job span hundreds of megabytes read at random: on huge
// pages their reads miss the address translation caches far less often.
void AdviseHugePages(void* data, size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t HUGE_PAGE = std::uintptr_t(2) << 20;
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(HUGE_PAGE - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Moves `values` into storage for `capacity` elements that is advised before it is first written.
template <typename T>
void ReserveHuge(std::vector<T>& values, size_t capacity)
{
    std::vector<T> grown;
    grown.reserve(capacity);
    AdviseHugePages(grown.data(), capacity * sizeof(T));
    grown.insert(grown.end(), values.begin(), values.end());
    values.swap(grown);
}

// Starts reading the cache line at `address` (a hint only).
inline void Prefetch(const void* address) { __builtin_prefetch(address); }

// Free counts are mostly small: one byte below 255, else a marker and the four bytes.
unsigned char* WriteCount(unsigned char* at, int value)
{
    if (value < 255) {
        *at = static_cast<unsigned char>(value);
        return at + 1;
    }
    *at = 255;
    std::memcpy(at + 1, &value, sizeof(int));
    return at + 1 + sizeof(int);
}
} // namespace

XSlabRegionSolver::XSlabRegionSolver(const QVector<XSlabItem*>& lines, int kerf, bool rotate, int longestSide,
                                     const std::atomic<bool>* cancel)
    : items_(lines), kerf_(kerf), rotate_(rotate), cancel_(cancel)
{
    lines_.reserve(size_t(lines.size()));
    const qint64 k = kerf;
    for (const XSlabItem* item : lines) {
        lines_.push_back({item->GetWidth(), item->GetHeight(), item->GetWidth() == item->GetHeight(),
                          (item->GetWidth() + k) * (item->GetHeight() + k)});
    }
    free_.resize(lines_.size());
    table_.resize(FIRST_TABLE_SIZE);
    BuildSideTable(longestSide);
    BuildFitTables(longestSide);
}

// With at most 64 lines and a side table, each side answers which lines it takes by one mask.
void XSlabRegionSolver::BuildFitTables(int longestSide)
{
    if (lines_.size() > 64 || shrunkSide_.empty())
        return;
    masks_ = true;
    widthUpTo_.assign(size_t(longestSide) + 1, 0);
    heightUpTo_.assign(size_t(longestSide) + 1, 0);
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        if (lines_[i].square)
            squareMask_ |= bit;
        for (int side = std::max(lines_[i].width, 0); side <= longestSide; ++side)
            widthUpTo_[size_t(side)] |= bit;
        for (int side = std::max(lines_[i].height, 0); side <= longestSide; ++side)
            heightUpTo_[size_t(side)] |= bit;
    }
}

std::uint64_t XSlabRegionSolver::FitMask(int width, int height) const
{
    if (size_t(width) >= widthUpTo_.size() || size_t(height) >= widthUpTo_.size()) {
        std::uint64_t fit = 0;
        for (size_t i = 0; i < lines_.size(); ++i)
            fit |= Fits(lines_[i], width, height) ? std::uint64_t(1) << i : 0;
        return fit;
    }
    const std::uint64_t unturned = widthUpTo_[size_t(width)] & heightUpTo_[size_t(height)];
    return rotate_ ? unturned | (heightUpTo_[size_t(width)] & widthUpTo_[size_t(height)]) : unturned;
}

void XSlabRegionSolver::Change(size_t line, int delta)
{
    free_[line] += delta;
    if (!masks_)
        return;
    const std::uint64_t bit = std::uint64_t(1) << line;
    freeMask_ = free_[line] > 0 ? freeMask_ | bit : freeMask_ & ~bit;
}

// A region's side matters only through which piece sides (each with its kerf) fit into it, one
// after another: every side shrinks to the longest run of piece sides with kerfs between them
// that it holds. Fit tests give the same answers on the shrunk side, and the side left beside a
// piece shrinks to the same value whether it is cut from the whole side or from the shrunk one,
// so a region is solved alike with either; the shrunk sides make many more regions equal.
void XSlabRegionSolver::BuildSideTable(int longestSide)
{
    if (longestSide <= 0 || longestSide > MAX_SIDE_TABLE || lines_.empty())
        return;
    std::vector<int> steps;
    for (const Line& line : lines_) {
        steps.push_back(line.width + kerf_);
        steps.push_back(line.height + kerf_);
    }
    std::sort(steps.begin(), steps.end());
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    const int limit = longestSide + kerf_;
    std::vector<int> longestRun(size_t(limit) + 1, 0);
    std::vector<char> reachable(size_t(limit) + 1, 0);
    reachable[0] = 1;
    for (int total = 1; total <= limit; ++total) {
        for (int step : steps) {
            if (step > total)
                break;
            if (reachable[size_t(total - step)]) {
                reachable[size_t(total)] = 1;
                break;
            }
        }
        longestRun[size_t(total)] = reachable[size_t(total)] ? total : longestRun[size_t(total) - 1];
    }
    shrunkSide_.resize(size_t(longestSide) + 1);
    for (int side = 0; side <= longestSide; ++side)
        shrunkSide_[size_t(side)] = longestRun[size_t(side + kerf_)] - kerf_;
}

int XSlabRegionSolver::ShrunkSide(int side) const
{
    return side < int(shrunkSide_.size()) ? shrunkSide_[size_t(side)] : side;
}

XSlabRegionSolver::~XSlabRegionSolver() = default;

void XSlabRegionSolver::Solve(XSlab* root, const std::vector<int>& freeCounts)
{
    if (solvedCount_ > MAX_SOLVED)
        Forget();
    if (!root || freeCounts.size() < lines_.size())
        return;
    std::copy(freeCounts.begin(), freeCounts.begin() + std::ptrdiff_t(lines_.size()), free_.begin());
    freeMask_ = 0;
    for (size_t i = 0; i < lines_.size() && masks_; ++i)
        freeMask_ |= free_[i] > 0 ? std::uint64_t(1) << i : 0;
    const Probe probe = Prepare(root->GetWidth(), root->GetHeight());
    const Ref ref = Resolve(probe);
    scratch_.clear();
    Build(ref, root);
}

void XSlabRegionSolver::Forget()
{
    storeWords_ = 0;
    table_.assign(FIRST_TABLE_SIZE, Slot());
    solvedCount_ = 0;
}

// Nothing is looked up yet: the key is made for the free counts in free_ and the read of its
// slot started, so that several regions' reads overlap.
XSlabRegionSolver::Probe XSlabRegionSolver::Prepare(int width, int height)
{
    Probe probe;
    if (cancel_ && (cancelled_ || ++untilCancelCheck_ % 4096 == 0)) {
        cancelled_ = cancelled_ || cancel_->load(std::memory_order_relaxed);
        if (cancelled_)
            return probe;
    }
    if (width <= 0 || height <= 0 || lines_.empty())
        return probe;
    width = ShrunkSide(width);
    height = ShrunkSide(height);
    if (width <= 0 || height <= 0)
        return probe;
    // Most leftover strips hold nothing: answer them without a key.
    std::uint64_t fit = 0;
    if (masks_) {
        fit = FitMask(width, height);
        if ((fit & freeMask_) == 0)
            return probe;
    } else if (HoldsNothing(width, height)) {
        return probe;
    }
    probe.empty = false;
    probe.width = width;
    probe.height = height;
    Scan(probe, fit);
    // A region whose piece leaves no room for another is answered without its key: most
    // regions found solved again are such ones, and each look-up is a read from far memory.
    if (HoldsOnePiece(probe)) {
        probe.leaf = LEAF | Ref(probe.item >= 0 ? probe.item : probe.rotated) << 1 | (probe.item >= 0 ? 0 : 1);
        return probe;
    }
    qint64 smallest = std::numeric_limits<qint64>::max();
    if (masks_) {
        for (std::uint64_t open = fit & freeMask_; open; open &= open - 1)
            smallest = std::min(smallest, lines_[size_t(__builtin_ctzll(open))].keptArea);
    } else {
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (free_[i] > 0 && Fits(lines_[i], width, height))
                smallest = std::min(smallest, lines_[i].keptArea);
        }
    }
    probe.keyBegin = scratch_.size();
    probe.hash = AppendKey(width, height, smallest, fit);
    probe.keySize = std::uint32_t(scratch_.size() - probe.keyBegin);
    Prefetch(&table_[TagOf(probe.hash) & (table_.size() - 1)]);
    return probe;
}

// Nothing else fits beside the piece of either placement, so neither pair holds anything.
bool XSlabRegionSolver::HoldsOnePiece(const Probe& probe)
{
    if (lines_.size() >= (size_t(1) << 30))
        return false;
    Placement places[2];
    const int count = MakeBranches(probe, places);
    bool one = true;
    if (masks_) {
        // The lines with pieces left once the placement's pieces are taken, by mask alone.
        auto holdsNothing = [this](int width, int height, std::uint64_t open) {
            if (width <= 0 || height <= 0)
                return true;
            width = ShrunkSide(width);
            height = ShrunkSide(height);
            return width <= 0 || height <= 0 || (FitMask(width, height) & open) == 0;
        };
        for (int b = 0; b < count && one; ++b) {
            const Placement& place = places[b];
            std::uint64_t open = freeMask_;
            if (free_[size_t(place.line)] <= 1)
                open &= ~(std::uint64_t(1) << place.line);
            if (place.other >= 0 && free_[size_t(place.other)] <= 1)
                open &= ~(std::uint64_t(1) << place.other);
            one = holdsNothing(probe.width - kerf_ - place.pieceWidth, probe.height, open)
                  && holdsNothing(probe.width, probe.height - kerf_ - place.pieceHeight, open);
        }
        return one;
    }
    for (int b = 0; b < count && one; ++b) {
        const Placement& place = places[b];
        Take(place, -1);
        // The larger region of each side contains the smaller one.
        one = HoldsNothing(probe.width - kerf_ - place.pieceWidth, probe.height)
              && HoldsNothing(probe.width, probe.height - kerf_ - place.pieceHeight);
        Take(place, +1);
    }
    return one;
}

bool XSlabRegionSolver::HoldsNothing(int width, int height) const
{
    if (width <= 0 || height <= 0)
        return true;
    width = ShrunkSide(width);
    height = ShrunkSide(height);
    if (width <= 0 || height <= 0)
        return true;
    if (masks_)
        return (FitMask(width, height) & freeMask_) == 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (free_[i] > 0 && Fits(lines_[i], width, height))
            return false;
    }
    return true;
}

// Once the slot has arrived: starts reading the record that the slot names for this key.
void XSlabRegionSolver::Peek(const Probe& probe) const
{
    if (probe.empty || probe.leaf)
        return;
    const std::uint32_t tag = TagOf(probe.hash);
    const size_t mask = table_.size() - 1;
    for (size_t index = tag & mask; table_[index].ref != 0; index = (index + 1) & mask) {
        if (table_[index].tag == tag) {
            const std::uint64_t* record = RecordOf(table_[index].ref);
            Prefetch(record);
            Prefetch(record + 8);
            return;
        }
    }
}

XSlabRegionSolver::Ref XSlabRegionSolver::Resolve(const Probe& probe)
{
    if (probe.empty || cancelled_)
        return 0;
    if (probe.leaf)
        return probe.leaf;
    const std::uint32_t tag = TagOf(probe.hash);
    const size_t mask = table_.size() - 1;
    const unsigned char* key = scratch_.data() + probe.keyBegin;
    for (size_t index = tag & mask;; index = (index + 1) & mask) {
        const Slot slot = table_[index];
        if (slot.ref == 0)
            break;
        if (slot.tag != tag)
            continue;
        const Head head = HeadOf(slot.ref);
        const auto* stored = reinterpret_cast<const unsigned char*>(RecordOf(slot.ref) + HEAD_WORDS + head.countsSize);
        if (head.keySize == probe.keySize && std::memcmp(stored, key, probe.keySize) == 0)
            return slot.ref;
    }
    return SolveNew(probe);
}

// The first line with free pieces that fits unturned, and the first that is not square and
// fits turned; the scan ends at a square line once the unturned one is found. Lines without
// free pieces are passed over; with masks, so are those that neither fit nor are square (they
// can neither be placed nor end the scan).
void XSlabRegionSolver::Scan(Probe& probe, std::uint64_t fit) const
{
    const int width = probe.width;
    const int height = probe.height;
    const std::uint64_t candidates = masks_ ? freeMask_ & (fit | squareMask_) : 0;
    for (size_t i = masks_ ? FirstOf(candidates, 0) : 0; i < lines_.size();
         i = masks_ ? FirstOf(candidates, i + 1) : i + 1) {
        if (free_[i] <= 0)
            continue;
        const Line& line = lines_[i];
        if (probe.item < 0 && width >= line.width && height >= line.height)
            probe.item = int(i);
        if (rotate_ && probe.rotated < 0 && !line.square && width >= line.height && height >= line.width) {
            probe.rotated = int(i);
            probe.unturnedFirst = probe.item >= 0;
        }
        if (probe.item >= 0 && (!rotate_ || probe.rotated >= 0 || line.square))
            break;
    }
}

// The placement found first is explored with its own piece taken, the other one with both
// pieces taken (once, when both are of one line).
int XSlabRegionSolver::MakeBranches(const Probe& probe, Placement* branches) const
{
    const int item = probe.item;
    const int rotated = probe.rotated;
    auto unturned = [&](Placement& branch, int other) {
        branch.line = item;
        branch.other = other != item ? other : -1;
        branch.pieceWidth = lines_[size_t(item)].width;
        branch.pieceHeight = lines_[size_t(item)].height;
        branch.pairBase = 0;
    };
    auto turned = [&](Placement& branch, int other) {
        branch.line = rotated;
        branch.other = other != rotated ? other : -1;
        branch.pieceWidth = lines_[size_t(rotated)].height;
        branch.pieceHeight = lines_[size_t(rotated)].width;
        branch.pairBase = 2;
    };
    if (item >= 0 && rotated >= 0) {
        if (probe.unturnedFirst) {
            unturned(branches[0], -1);
            turned(branches[1], item);
        } else {
            turned(branches[0], -1);
            unturned(branches[1], rotated);
        }
        return 2;
    }
    if (item >= 0)
        unturned(branches[0], -1);
    else if (rotated >= 0)
        turned(branches[0], -1);
    else
        return 0;
    return 1;
}

// The free counts in free_ are those of the region; they are the same again on return.
XSlabRegionSolver::Ref XSlabRegionSolver::SolveNew(const Probe& probe)
{
    Placement places[2];
    const int count = MakeBranches(probe, places);
    if (count == 0)
        return 0;
    Branch branches[2];
    for (int b = 0; b < count; ++b)
        branches[b].at = places[b];
    const size_t mark = scratch_.size();
    Explore(probe, branches, count);
    scratch_.resize(mark);
    if (cancelled_)
        return 0;

    // Each placement keeps the pair whose two regions hold more (the second on a tie); the
    // turned placement is kept only when it holds more than the unturned one.
    int kept = 0;
    int keptPair[2] = {0, 0};
    qint64 keptArea[2] = {0, 0};
    for (int b = 0; b < count; ++b) {
        const qint64 a0 = PairArea(branches[b], 0);
        const qint64 a1 = PairArea(branches[b], 1);
        keptPair[b] = a0 > a1 ? 0 : 1;
        keptArea[b] = a0 > a1 ? a0 : a1;
    }
    if (count == 2) {
        const int u = branches[0].at.pairBase == 0 ? 0 : 1;
        kept = keptArea[1 - u] <= keptArea[u] ? u : 1 - u;
    }
    const Branch& branch = branches[kept];
    const int pair = keptPair[kept];
    const Ref ref = Store(probe, branch.at.line, branch.at.pairBase + pair, branch.firstRef[pair], branch.secondRef[pair],
                          keptArea[kept]);
    Insert(probe.hash, ref);
    return ref;
}

void XSlabRegionSolver::Take(const Placement& place, int sign)
{
    Change(size_t(place.line), sign);
    if (place.other >= 0)
        Change(size_t(place.other), sign);
}

// Solves both cut orders of each placement. A region's solution depends only on its key, so the
// regions are looked up in rounds: the first regions of all pairs (their free counts are known
// at once), then the second ones, each with its first region's pieces taken as well. While the
// regions of a placement are solved, its piece and the other placement's piece of another line
// (when that was found first) count as taken.
void XSlabRegionSolver::Explore(const Probe& region, Branch* branches, int count)
{
    const int width = region.width;
    const int height = region.height;
    for (int b = 0; b < count; ++b) {
        Branch& branch = branches[b];
        Take(branch.at, -1);
        branch.first[0] = Prepare(width - kerf_ - branch.at.pieceWidth, branch.at.pieceHeight);
        branch.first[1] = Prepare(width - kerf_ - branch.at.pieceWidth, height);
        Take(branch.at, +1);
    }
    for (int b = 0; b < count; ++b) {
        Peek(branches[b].first[0]);
        Peek(branches[b].first[1]);
    }
    for (int b = 0; b < count; ++b) {
        Branch& branch = branches[b];
        Take(branch.at, -1);
        for (int p = 0; p < 2; ++p)
            branch.firstRef[p] = Resolve(branch.first[p]);
        Take(branch.at, +1);
    }
    for (int b = 0; b < count; ++b) {
        Branch& branch = branches[b];
        Take(branch.at, -1);
        for (int p = 0; p < 2; ++p) {
            Subtract(branch.firstRef[p], -1);
            branch.second[p] = p == 0 ? Prepare(width, height - kerf_ - branch.at.pieceHeight)
                                      : Prepare(branch.at.pieceWidth, height - kerf_ - branch.at.pieceHeight);
            Subtract(branch.firstRef[p], +1);
        }
        Take(branch.at, +1);
    }
    for (int b = 0; b < count; ++b) {
        Peek(branches[b].second[0]);
        Peek(branches[b].second[1]);
    }
    for (int b = 0; b < count; ++b) {
        Branch& branch = branches[b];
        Take(branch.at, -1);
        for (int p = 0; p < 2; ++p) {
            Subtract(branch.firstRef[p], -1);
            branch.secondRef[p] = Resolve(branch.second[p]);
            Subtract(branch.firstRef[p], +1);
        }
        Take(branch.at, +1);
    }
}

// A record: the head, the pieces per line of the region (its piece and both regions of the kept
// pair, merged by line index), then the key.
XSlabRegionSolver::Ref XSlabRegionSolver::Store(const Probe& probe, int line, int pair, Ref first, Ref second,
                                                qint64 pairArea)
{
    merged_.clear();
    const std::uint64_t* a = nullptr;
    const std::uint64_t* aEnd = nullptr;
    const std::uint64_t* b = nullptr;
    const std::uint64_t* bEnd = nullptr;
    std::uint64_t firstPiece = 0;
    std::uint64_t secondPiece = 0;
    CountsOf(first, firstPiece, a, aEnd);
    CountsOf(second, secondPiece, b, bEnd);
    const std::uint32_t piece = std::uint32_t(line);
    bool pieceDone = false;
    auto lineOf = [](std::uint64_t word) { return std::uint32_t(word); };
    while (a < aEnd || b < bEnd || !pieceDone) {
        std::uint32_t next = std::numeric_limits<std::uint32_t>::max();
        if (a < aEnd)
            next = std::min(next, lineOf(*a));
        if (b < bEnd)
            next = std::min(next, lineOf(*b));
        if (!pieceDone)
            next = std::min(next, piece);
        std::uint64_t pieces = 0;
        if (a < aEnd && lineOf(*a) == next)
            pieces += *a++ >> 32;
        if (b < bEnd && lineOf(*b) == next)
            pieces += *b++ >> 32;
        if (!pieceDone && piece == next) {
            ++pieces;
            pieceDone = true;
        }
        merged_.push_back(pieces << 32 | next);
    }

    const size_t keyWords = (probe.keySize + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t);
    const size_t words = HEAD_WORDS + merged_.size() + keyWords;
    Ref ref = 0;
    std::uint64_t* const record = Allocate(words, ref);
    Head head;
    head.area = qint64(lines_[size_t(line)].width) * lines_[size_t(line)].height + pairArea;
    head.first = first;
    head.second = second;
    head.line = piece;
    head.pair = std::uint32_t(pair);
    head.keySize = probe.keySize;
    head.countsSize = std::uint32_t(merged_.size());
    std::memcpy(record, &head, sizeof(head));
    std::copy(merged_.begin(), merged_.end(), record + HEAD_WORDS);
    record[words - 1] = 0; // the key's last word is compared up to its size only, but kept defined
    std::memcpy(record + HEAD_WORDS + merged_.size(), scratch_.data() + probe.keyBegin, probe.keySize);
    return ref;
}

// Room for a record of `words` in the store: records never straddle blocks, so a record that
// does not fit the rest of a block starts the next one; one larger than a block gets blocks of
// one buffer of its own.
std::uint64_t* XSlabRegionSolver::Allocate(size_t words, Ref& ref)
{
    size_t at = storeWords_;
    const size_t within = at & (BLOCK_WORDS - 1);
    if (within != 0 && within + words > BLOCK_WORDS)
        at += BLOCK_WORDS - within;
    const size_t first = at >> BLOCK_SHIFT;
    const size_t last = (at + words - 1) >> BLOCK_SHIFT;
    bool contiguous = last < blocks_.size();
    for (size_t block = first; contiguous && block < last; ++block)
        contiguous = blocks_[block + 1] == blocks_[block] + BLOCK_WORDS;
    if (!contiguous) {
        if (first < blocks_.size())
            at = blocks_.size() << BLOCK_SHIFT;
        const size_t count = (words + BLOCK_WORDS - 1) >> BLOCK_SHIFT;
        const size_t bytes = count * BLOCK_WORDS * sizeof(std::uint64_t);
        auto* buffer = static_cast<std::uint64_t*>(std::aligned_alloc(size_t(2) << 20, bytes));
        if (!buffer)
            throw std::bad_alloc();
        AdviseHugePages(buffer, bytes);
        buffers_.emplace_back(buffer);
        for (size_t i = 0; i < count; ++i)
            blocks_.push_back(buffer + i * BLOCK_WORDS);
    }
    if (at + words > MAX_STORE_WORDS)
        throw std::length_error("sheet optimiser: region store full");
    storeWords_ = at + words;
    ref = Ref(at + 1);
    return blocks_[at >> BLOCK_SHIFT] + (at & (BLOCK_WORDS - 1));
}

// Free counts enter the key only as far as they can matter. Counted as taken inside the region
// are pieces laid in it (the piece of a region on the way down, or a piece of a solved sibling;
// pieces with their kerf strips never overlap) and, while the other placement of a region is
// explored, that region's candidate piece of another line; each such candidate is matched by the
// distinct laid piece of the placement being explored. So no more than T pieces can be counted
// inside, T being the region's area with kerf over the smallest piece area with kerf
// (`smallest`) among the lines that can still go there. A line with more than T free pieces
// stays free everywhere inside, exactly as with T + 1. (A cap per line, by that line's own piece
// area, would not be exact: the matched candidates may be of larger lines than the laid pieces.)
std::uint64_t XSlabRegionSolver::AppendKey(int width, int height, qint64 smallest, std::uint64_t fit)
{
    // With masks a key is at most sides, 64 counts and a mask: it is made on the stack.
    unsigned char local[2 * sizeof(int) + 64 * (1 + sizeof(int)) + sizeof(std::uint64_t)];
    const size_t begin = scratch_.size();
    if (!masks_)
        scratch_.resize(begin + 2 * sizeof(int) + lines_.size() * (1 + sizeof(int)));
    unsigned char* const start = masks_ ? local : scratch_.data() + begin;
    unsigned char* at = start;
    std::memcpy(at, &width, sizeof(int));
    std::memcpy(at + sizeof(int), &height, sizeof(int));
    at += 2 * sizeof(int);
    const qint64 k = kerf_;
    const qint64 most = smallest > 0 ? (width + k) * (height + k) / smallest + 1 : 1;
    if (masks_) {
        // The lines that fit, in order, with their counts; then which square lines that do not
        // fit have pieces left, as one mask (the sides already say which lines fit).
        for (std::uint64_t left = fit; left; left &= left - 1) {
            const size_t i = size_t(__builtin_ctzll(left));
            at = WriteCount(at, int(std::min<qint64>(std::max(free_[i], 0), most)));
        }
        if (const std::uint64_t squares = squareMask_ & ~fit) {
            const std::uint64_t open = squares & freeMask_;
            std::memcpy(at, &open, sizeof(open));
            at += sizeof(open);
        }
        scratch_.insert(scratch_.end(), start, at);
    } else {
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (Fits(lines_[i], width, height))
                at = WriteCount(at, int(std::min<qint64>(std::max(free_[i], 0), most)));
            else if (lines_[i].square)
                *at++ = free_[i] > 0 ? 1 : 0;
        }
        scratch_.resize(begin + size_t(at - start));
    }
    return HashOf(scratch_.data() + begin, scratch_.size() - begin);
}

// Enters a new record at the first empty slot of its probe sequence (linear probing).
void XSlabRegionSolver::Insert(std::uint64_t hash, Ref ref)
{
    const std::uint32_t tag = TagOf(hash);
    const size_t mask = table_.size() - 1;
    size_t index = tag & mask;
    while (table_[index].ref != 0)
        index = (index + 1) & mask;
    table_[index].tag = tag;
    table_[index].ref = ref;
    if (++solvedCount_ * 2 > table_.size())
        Grow();
}

// The table doubles. A slot's home follows from its tag, so the old table is read in order and
// every record keeps its slot or moves by the old size, without reading the records.
void XSlabRegionSolver::Grow()
{
    std::vector<Slot> old;
    old.swap(table_);
    ReserveHuge(table_, old.size() * 2);
    table_.resize(old.size() * 2);
    const size_t mask = table_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.ref == 0)
            continue;
        size_t index = slot.tag & mask;
        while (table_[index].ref != 0)
            index = (index + 1) & mask;
        table_[index] = slot;
    }
}

// The pieces per line of a solved region; a region of one piece has them in `piece`.
void XSlabRegionSolver::CountsOf(Ref ref, std::uint64_t& piece, const std::uint64_t*& begin,
                                 const std::uint64_t*& end) const
{
    begin = end = nullptr;
    if (!ref)
        return;
    if (ref & LEAF) {
        piece = std::uint64_t(1) << 32 | ((ref & ~LEAF) >> 1);
        begin = &piece;
        end = begin + 1;
        return;
    }
    begin = RecordOf(ref) + HEAD_WORDS;
    end = begin + HeadOf(ref).countsSize;
}

qint64 XSlabRegionSolver::AreaOf(Ref ref) const
{
    if (!ref)
        return 0;
    if (ref & LEAF) {
        const Line& line = lines_[(ref & ~LEAF) >> 1];
        return qint64(line.width) * line.height;
    }
    return qint64(*RecordOf(ref));
}

void XSlabRegionSolver::Subtract(Ref ref, int sign)
{
    std::uint64_t piece = 0;
    const std::uint64_t* counts = nullptr;
    const std::uint64_t* end = nullptr;
    CountsOf(ref, piece, counts, end);
    for (; counts < end; ++counts)
        Change(size_t(std::uint32_t(*counts)), sign * int(*counts >> 32));
}

// Turns a solution into nodes: the piece, then the two regions of the kept pair (which exist
// even when they are too small to hold anything).
void XSlabRegionSolver::Build(Ref ref, XSlab* node) const
{
    if (!ref || !node)
        return;
    Head solution{};
    if (ref & LEAF) {
        // Of a region of one piece both pairs are empty, and the second is kept.
        solution.line = (ref & ~LEAF) >> 1;
        solution.pair = ref & 1 ? 3 : 1;
    } else {
        solution = HeadOf(ref);
    }
    const bool turned = solution.pair >= 2;
    XSlabItem* item = items_.at(int(solution.line));
    if (turned)
        node->SetRotatedItem(item);
    else
        node->SetItem(item);
    const int w = turned ? item->GetHeight() : item->GetWidth();
    const int h = turned ? item->GetWidth() : item->GetHeight();
    const int width = node->GetWidth();
    const int height = node->GetHeight();
    const bool crossFirst = solution.pair % 2 == 0; // pairs 1 and 3 cut the whole width first
    const QSize firstSize(width - kerf_ - w, crossFirst ? h : height);
    const QSize secondSize(crossFirst ? width : w, height - kerf_ - h);
    Build(solution.first, node->CreateChild(int(solution.pair) * 2, firstSize));
    Build(solution.second, node->CreateChild(int(solution.pair) * 2 + 1, secondSize));
}

} // namespace qav::core::optimize
