// Search of the sheet cutting optimiser: the best guillotine arrangement of one region.
#include "api_cpp/tool/optimize/x_slab_region_solver.h"
#include <algorithm>
#include <cstring>
#include <limits>

namespace qav::core::optimize {

namespace {
// Solved regions kept between layouts of one run before the store starts afresh.
constexpr size_t MAX_SOLVED = 1000000;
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
    Build(SolveRegion(root->GetWidth(), root->GetHeight()), root);
}

void XSlabRegionSolver::Forget()
{
    solutions_.clear();
    counts_.clear();
    keys_.clear();
    table_.assign(FIRST_TABLE_SIZE, Slot());
    solvedCount_ = 0;
}

// The free counts in free_ are those of the region; they are the same again on return. Answers
// the index of the region's solution, -1 when nothing fits.
int XSlabRegionSolver::SolveRegion(int width, int height)
{
    if (cancel_ && (cancelled_ || ++untilCancelCheck_ % 4096 == 0)) {
        cancelled_ = cancelled_ || cancel_->load(std::memory_order_relaxed);
        if (cancelled_)
            return -1;
    }
    if (width <= 0 || height <= 0 || lines_.empty())
        return -1;
    width = ShrunkSide(width);
    height = ShrunkSide(height);
    if (width <= 0 || height <= 0)
        return -1;
    // Most leftover strips hold nothing: answer them without a key.
    bool any = false;
    qint64 smallest = 0;
    std::uint64_t fit = 0;
    if (masks_) {
        fit = FitMask(width, height);
        for (std::uint64_t open = fit & freeMask_; open; open &= open - 1) {
            const qint64 area = lines_[size_t(__builtin_ctzll(open))].keptArea;
            smallest = any ? std::min(smallest, area) : area;
            any = true;
        }
    } else {
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (free_[i] > 0 && Fits(lines_[i], width, height)) {
                smallest = any ? std::min(smallest, lines_[i].keptArea) : lines_[i].keptArea;
                any = true;
            }
        }
    }
    if (!any)
        return -1;
    const size_t keyBegin = keys_.size();
    const std::uint64_t hash = AppendKey(width, height, smallest, fit);
    const size_t keySize = keys_.size() - keyBegin;
    size_t slot = FindSlot(hash, keyBegin, keySize);
    if (table_[slot].solution != 0) {
        keys_.resize(keyBegin);
        return int(table_[slot].solution) - 1;
    }

    const size_t tableSize = table_.size();
    int item = -1;
    int rotated = -1;
    bool unturnedDone = false;
    bool turnedDone = false;
    Placement unturned;
    Placement turned;
    // Lines without free pieces are passed over; with masks, so are those that neither fit nor
    // are square (they can neither be placed nor end the search).
    const std::uint64_t candidates = freeMask_ & (fit | squareMask_);
    for (size_t i = masks_ ? FirstOf(candidates, 0) : 0; i < lines_.size();
         i = masks_ ? FirstOf(candidates, i + 1) : i + 1) {
        if (free_[i] <= 0)
            continue;
        const Line& line = lines_[i];
        if (!unturnedDone && width >= line.width && height >= line.height) {
            item = int(i);
            unturned = Place(width, height, line.width, line.height, 0, item, rotated);
            // Ties keep the unturned placement.
            if (rotated >= 0) {
                if (turned.area <= unturned.area)
                    rotated = -1;
                else
                    item = -1;
            }
            unturnedDone = true;
        }
        if (rotate_ && !turnedDone && !line.square && width >= line.height && height >= line.width) {
            rotated = int(i);
            turned = Place(width, height, line.height, line.width, 2, rotated, item);
            if (item >= 0) {
                if (turned.area <= unturned.area)
                    rotated = -1;
                else
                    item = -1;
            }
            turnedDone = true;
        }
        if (unturnedDone && (!rotate_ || turnedDone || line.square))
            break;
    }
    const int solution = Store(item, rotated, unturned, turned, keyBegin, keySize);
    if (solution < 0 || cancelled_)
        return -1;
    // Regions solved below may have grown the table; the empty slot found above is still free
    // otherwise, as they have other keys.
    if (table_.size() != tableSize)
        slot = FindSlot(hash, keyBegin, keySize);
    table_[slot].hash = hash;
    table_[slot].solution = std::uint32_t(solution) + 1;
    if (++solvedCount_ * 2 > table_.size())
        Grow();
    return solution;
}

// Solves both cut orders of a piece placed at the corner and keeps the one whose two regions
// hold more (pair 2, or 4, on a tie). While they are solved, the region's piece and any other
// piece it holds at the time count as taken for the lines they belong to.
XSlabRegionSolver::Placement XSlabRegionSolver::Place(int width, int height, int pieceWidth, int pieceHeight,
                                                      int pairBase, int line, int otherLine)
{
    const bool other = otherLine >= 0 && otherLine != line;
    Change(size_t(line), -1);
    if (other)
        Change(size_t(otherLine), -1);

    Placement pairs[2];
    const QSize sizes[2][2] = {
        {QSize(width - kerf_ - pieceWidth, pieceHeight), QSize(width, height - kerf_ - pieceHeight)},
        {QSize(width - kerf_ - pieceWidth, height), QSize(pieceWidth, height - kerf_ - pieceHeight)}};
    for (int p = 0; p < 2; ++p) {
        pairs[p].pair = pairBase + p;
        pairs[p].first = SolveRegion(sizes[p][0].width(), sizes[p][0].height());
        Subtract(pairs[p].first, -1);
        pairs[p].second = SolveRegion(sizes[p][1].width(), sizes[p][1].height());
        Subtract(pairs[p].first, +1);
        pairs[p].area = AreaOf(pairs[p].first) + AreaOf(pairs[p].second);
    }

    Change(size_t(line), +1);
    if (other)
        Change(size_t(otherLine), +1);
    return pairs[0].area > pairs[1].area ? pairs[0] : pairs[1];
}

int XSlabRegionSolver::Store(int item, int rotated, const Placement& unturned, const Placement& turned,
                             size_t keyBegin, size_t keySize)
{
    if (item < 0 && rotated < 0)
        return -1;
    const int line = item >= 0 ? item : rotated;
    const Placement& kept = item >= 0 ? unturned : turned;
    Solution solution;
    solution.line = line;
    solution.pair = kept.pair;
    solution.first = kept.first;
    solution.second = kept.second;
    solution.area = qint64(lines_[size_t(line)].width) * lines_[size_t(line)].height + kept.area;
    solution.keyBegin = keyBegin;
    solution.keySize = std::uint32_t(keySize);

    // The piece and the counts of both regions, merged by line index, go to the end of counts_.
    // Both regions' counts already lie in counts_, so they are read by position while it grows.
    const size_t begin = counts_.size();
    size_t a = 0;
    size_t aEnd = 0;
    size_t b = 0;
    size_t bEnd = 0;
    if (kept.first >= 0) {
        a = solutions_[size_t(kept.first)].countsBegin;
        aEnd = a + solutions_[size_t(kept.first)].countsSize;
    }
    if (kept.second >= 0) {
        b = solutions_[size_t(kept.second)].countsBegin;
        bEnd = b + solutions_[size_t(kept.second)].countsSize;
    }
    bool pieceDone = false;
    while (a < aEnd || b < bEnd || !pieceDone) {
        int next = std::numeric_limits<int>::max();
        if (a < aEnd)
            next = std::min(next, counts_[a].first);
        if (b < bEnd)
            next = std::min(next, counts_[b].first);
        if (!pieceDone)
            next = std::min(next, line);
        int count = 0;
        if (a < aEnd && counts_[a].first == next)
            count += counts_[a++].second;
        if (b < bEnd && counts_[b].first == next)
            count += counts_[b++].second;
        if (!pieceDone && line == next) {
            ++count;
            pieceDone = true;
        }
        counts_.emplace_back(next, count);
    }
    solution.countsBegin = begin;
    solution.countsSize = std::uint32_t(counts_.size() - begin);
    solutions_.push_back(solution);
    return int(solutions_.size()) - 1;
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
    const size_t begin = keys_.size();
    keys_.resize(begin + 2 * sizeof(int) + lines_.size() * (1 + sizeof(int)) + sizeof(std::uint64_t));
    unsigned char* const start = keys_.data() + begin;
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
    } else {
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (Fits(lines_[i], width, height))
                at = WriteCount(at, int(std::min<qint64>(std::max(free_[i], 0), most)));
            else if (lines_[i].square)
                *at++ = free_[i] > 0 ? 1 : 0;
        }
    }
    const size_t size = size_t(at - start);
    keys_.resize(begin + size);
    return HashOf(keys_.data() + begin, size);
}

// The slot holding this key, else the empty slot where it belongs (linear probing).
size_t XSlabRegionSolver::FindSlot(std::uint64_t hash, size_t keyBegin, size_t keySize) const
{
    const size_t mask = table_.size() - 1;
    for (size_t index = size_t(hash) & mask;; index = (index + 1) & mask) {
        const Slot& slot = table_[index];
        if (slot.solution == 0)
            return index;
        if (slot.hash != hash)
            continue;
        const Solution& solved = solutions_[slot.solution - 1];
        if (solved.keySize == keySize
            && std::memcmp(keys_.data() + solved.keyBegin, keys_.data() + keyBegin, keySize) == 0)
            return index;
    }
}

void XSlabRegionSolver::Grow()
{
    std::vector<Slot> old(table_.size() * 2);
    old.swap(table_);
    const size_t mask = table_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.solution == 0)
            continue;
        size_t index = size_t(slot.hash) & mask;
        while (table_[index].solution != 0)
            index = (index + 1) & mask;
        table_[index] = slot;
    }
}

void XSlabRegionSolver::Subtract(int solution, int sign)
{
    if (solution < 0)
        return;
    const Solution& solved = solutions_[size_t(solution)];
    const size_t end = solved.countsBegin + solved.countsSize;
    for (size_t i = solved.countsBegin; i < end; ++i)
        Change(size_t(counts_[i].first), sign * counts_[i].second);
}

// Turns a solution into nodes: the piece, then the two regions of the kept pair (which exist
// even when they are too small to hold anything).
void XSlabRegionSolver::Build(int index, XSlab* node) const
{
    if (index < 0 || !node)
        return;
    const Solution* solution = &solutions_[size_t(index)];
    const bool turned = solution->pair >= 2;
    XSlabItem* item = items_.at(solution->line);
    if (turned)
        node->SetRotatedItem(item);
    else
        node->SetItem(item);
    const int w = turned ? item->GetHeight() : item->GetWidth();
    const int h = turned ? item->GetWidth() : item->GetHeight();
    const int width = node->GetWidth();
    const int height = node->GetHeight();
    const bool crossFirst = solution->pair % 2 == 0; // pairs 1 and 3 cut the whole width first
    const QSize firstSize(width - kerf_ - w, crossFirst ? h : height);
    const QSize secondSize(crossFirst ? width : w, height - kerf_ - h);
    Build(solution->first, node->CreateChild(solution->pair * 2, firstSize));
    Build(solution->second, node->CreateChild(solution->pair * 2 + 1, secondSize));
}

} // namespace qav::core::optimize
