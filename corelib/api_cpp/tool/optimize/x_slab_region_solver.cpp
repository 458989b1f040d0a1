// Search of the sheet cutting optimiser: the best guillotine arrangement of one region.
#include "api_cpp/tool/optimize/x_slab_region_solver.h"
#include "api_cpp/thread/x_thread_priority.h"
#include <algorithm>
#include <cstring>
#include <limits>
#include <cstdlib>
#include <mutex>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qav::core::optimize {

namespace {
// Solved regions kept between layouts of one run before the store starts afresh.
constexpr size_t MAX_SOLVED = 1000000;
// Records are addressed by 31-bit offsets in four-byte units (8 GiB of store).
constexpr size_t MAX_STORE_UNITS = 0x7FFFFFF0u;
// Longest sheet side for which region sides are shrunk through a table.
constexpr int MAX_SIDE_TABLE = 1 << 16;
// The table is split into parts by the low bits of a key's hash, each growing on its own under
// its own lock; looking up takes no lock.
constexpr size_t TABLE_PARTS = 256;
constexpr size_t FIRST_PART_SIZE = 16;
constexpr size_t MAX_HELPERS = 15;

// Hash of a key, eight bytes at a time; the key is followed by eight zero bytes, so that its
// last word is read whole.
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
    std::memcpy(&tail, bytes + i, sizeof(tail));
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

constexpr size_t HUGE_PAGE = size_t(2) << 20;

// The store and the table of a large job span hundreds of megabytes read at random: on huge
// pages their reads miss the address translation caches far less often.
void AdviseHugePages(void* data, size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + HUGE_PAGE - 1) & ~std::uintptr_t(HUGE_PAGE - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~std::uintptr_t(HUGE_PAGE - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

// Slots of the table are read by every thread while one thread of a part writes it.
inline std::uint64_t LoadSlot(const std::uint64_t* slot) { return __atomic_load_n(slot, __ATOMIC_ACQUIRE); }
inline void StoreSlot(std::uint64_t* slot, std::uint64_t word) { __atomic_store_n(slot, word, __ATOMIC_RELEASE); }

// The store's blocks are mapped from the system and given back to it with the solver: a job's
// peak then holds only what it uses, not what an earlier job left in the allocator's pools.
// (Table parts come from the allocator: giving memory back during a search stops every thread
// of the search while the address space changes.)
void* MapMemory(size_t bytes)
{
#if defined(__linux__)
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    bytes = (bytes + page - 1) / page * page;
    const size_t extra = bytes >= HUGE_PAGE ? HUGE_PAGE : 0;
    void* mapped = mmap(nullptr, bytes + extra, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    auto* begin = static_cast<unsigned char*>(mapped);
    if (extra) {
        // Aligned to a huge page, the rest of the mapping given back.
        auto* aligned = reinterpret_cast<unsigned char*>((reinterpret_cast<std::uintptr_t>(begin) + HUGE_PAGE - 1)
                                                         & ~std::uintptr_t(HUGE_PAGE - 1));
        if (aligned > begin)
            munmap(begin, size_t(aligned - begin));
        if (aligned + bytes < begin + bytes + extra)
            munmap(aligned + bytes, size_t(begin + bytes + extra - (aligned + bytes)));
        begin = aligned;
        AdviseHugePages(begin, bytes);
    }
    return begin;
#else
    void* memory = std::calloc(1, bytes);
    if (!memory)
        throw std::bad_alloc();
    return memory;
#endif
}

void UnmapMemory(void* memory, size_t bytes)
{
#if defined(__linux__)
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    munmap(memory, (bytes + page - 1) / page * page);
#else
    (void)bytes;
    std::free(memory);
#endif
}

// A table part as published: the address of its slots (aligned to 64 bytes) with the power of
// two of its size in the low bits, so that a look-up finds its slot from this one word, which
// every thread has at hand, without first reading the part itself.
using PartWord = std::uintptr_t;
inline std::uint64_t* SlotsOf(PartWord word) { return reinterpret_cast<std::uint64_t*>(word & ~PartWord(63)); }
inline size_t MaskOf(PartWord word) { return (size_t(1) << (word & 63)) - 1; }

// A table part of `size` slots (a power of two), all empty.
PartWord NewPart(size_t size)
{
    const size_t bytes = size * sizeof(std::uint64_t);
    const size_t align = bytes >= HUGE_PAGE ? HUGE_PAGE : 64;
    auto* part = static_cast<std::uint64_t*>(std::aligned_alloc(align, (bytes + align - 1) / align * align));
    if (!part)
        throw std::bad_alloc();
    if (align > 64)
        AdviseHugePages(part, bytes);
    std::memset(part, 0, bytes);
    return reinterpret_cast<PartWord>(part) | PartWord(__builtin_ctzll(size));
}

// Mixes a helper's seed with a region's hash into the bits that pick its order there.
inline std::uint64_t MixSeed(std::uint64_t seed, std::uint64_t hash)
{
    std::uint64_t x = seed ^ (hash * 0x9E3779B97F4A7C15ULL);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ULL;
    return x ^ (x >> 29);
}

// Starts reading the cache line at `address` (a hint only).
inline void Prefetch(const void* address) { __builtin_prefetch(address); }

// Numbers of a record, seven bits a byte, the low ones first; the top bit says that more follow.
inline unsigned char* WriteVar(unsigned char* at, std::uint64_t value)
{
    while (value >= 0x80) {
        *at++ = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    *at++ = static_cast<unsigned char>(value);
    return at;
}

inline const unsigned char* ReadVar(const unsigned char* at, std::uint64_t& value)
{
    std::uint64_t result = *at & 0x7F;
    for (unsigned shift = 7; *at++ & 0x80; shift += 7)
        result |= std::uint64_t(*at & 0x7F) << shift;
    value = result;
    return at;
}

// The longest number written by WriteVar.
constexpr size_t MAX_VAR = 10;

// Calls `take(line, count)` for the piece counts of a record, from the bytes after its key.
template <typename Take>
void ReadCounts(const unsigned char* afterKey, Take&& take)
{
    std::uint64_t value = 0;
    const unsigned char* at = ReadVar(afterKey, value); // line and pair
    std::uint64_t size = 0;
    at = ReadVar(at, size);
    for (; size > 0; --size) {
        std::uint64_t line = 0;
        std::uint64_t count = 0;
        at = ReadVar(at, line);
        at = ReadVar(at, count);
        take(line, count);
    }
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

struct XSlabRegionSolver::Shared {
    struct Buffer {
        std::uint32_t* data;
        size_t bytes;
    };
    // The parts' slots, read at every look-up, lie apart from the locks and counts that every
    // insert writes, so that inserts do not take them out of the other threads' caches.
    struct alignas(64) Part {
        std::atomic<bool> locked{false};
        size_t count = 0;
        // Parts outgrown during a search, each with the epoch at which it was: a thread may
        // still be reading one.
        std::vector<std::pair<std::uint64_t*, std::uint64_t>> outgrown;
    };
    // Outgrown parts go once no thread can still read them. Each thread of the search says now
    // and then, at a point where it reads no part, which epoch it has seen; every part it reads
    // later is one published before that epoch was, so a part outgrown before an epoch that
    // every thread has seen is read by none.
    struct alignas(64) Seen {
        std::atomic<std::uint64_t> epoch{std::numeric_limits<std::uint64_t>::max()};
    };
    std::atomic<std::uint64_t> epoch{1};
    std::atomic<size_t> outgrownCount{0};
    Seen seen[MAX_HELPERS + 1]; // the caller's search, then the helpers; the largest value for none
    alignas(64) std::atomic<PartWord> slots[TABLE_PARTS];
    Part parts[TABLE_PARTS];
    std::mutex blockLock;
    std::vector<Buffer> buffers;
    std::vector<std::uint32_t*> blocks; // never resized: threads read it while blocks are added
    size_t nextBlock = 0;
    std::atomic<bool> stop{false};
    int rootWidth = 0;
    int rootHeight = 0;
    std::vector<int> rootFree;
    std::vector<std::unique_ptr<XSlabRegionSolver>> helpers;
    std::vector<std::thread> threads;

    Shared() : blocks((MAX_STORE_UNITS >> BLOCK_SHIFT) + 1, nullptr)
    {
        for (auto& part : slots)
            part.store(NewPart(FIRST_PART_SIZE));
    }
    ~Shared()
    {
        for (size_t i = 0; i < TABLE_PARTS; ++i) {
            DropOutgrown(parts[i]);
            std::free(SlotsOf(slots[i].load()));
        }
        for (const Buffer& buffer : buffers)
            UnmapMemory(buffer.data, buffer.bytes);
    }
    void DropOutgrown(Part& part)
    {
        for (const auto& old : part.outgrown)
            std::free(old.first);
        outgrownCount.fetch_sub(part.outgrown.size(), std::memory_order_relaxed);
        part.outgrown.clear();
    }
    // With the part locked: frees its outgrown parts that no thread can read any more.
    void FreeUnread(Part& part)
    {
        std::uint64_t oldest = std::numeric_limits<std::uint64_t>::max();
        for (const Seen& thread : seen)
            oldest = std::min(oldest, thread.epoch.load(std::memory_order_acquire));
        size_t kept = 0;
        for (const auto& old : part.outgrown) {
            if (old.second < oldest)
                std::free(old.first);
            else
                part.outgrown[kept++] = old;
        }
        outgrownCount.fetch_sub(part.outgrown.size() - kept, std::memory_order_relaxed);
        part.outgrown.resize(kept);
    }
    void Announce(size_t thread) { seen[thread].epoch.store(epoch.load(std::memory_order_acquire), std::memory_order_release); }
    // Straight to the exchange: the lock is seldom held, and reading its line first would
    // fetch it twice (shared, then owned) from the thread that inserted last.
    static bool TryLock(Part& part) { return !part.locked.exchange(true, std::memory_order_acquire); }
    static void Lock(Part& part)
    {
        while (part.locked.exchange(true, std::memory_order_acquire)) {
            while (part.locked.load(std::memory_order_relaxed))
                std::this_thread::yield();
        }
    }
    static void Unlock(Part& part) { part.locked.store(false, std::memory_order_release); }
};

XSlabRegionSolver::XSlabRegionSolver(const QVector<XSlabItem*>& lines, int kerf, bool rotate, int longestSide,
                                     const std::atomic<bool>* cancel)
    : items_(lines), kerf_(kerf), rotate_(rotate), cancel_(cancel), own_(std::make_unique<Shared>()), shared_(own_.get())
{
    blocks_ = shared_->blocks.data();
    lines_.reserve(size_t(lines.size()));
    const qint64 k = kerf;
    for (const XSlabItem* item : lines) {
        lines_.push_back({item->GetWidth(), item->GetHeight(), item->GetWidth() == item->GetHeight(),
                          qint64(item->GetWidth()) * item->GetHeight(), (item->GetWidth() + k) * (item->GetHeight() + k)});
    }
    free_.resize(lines_.size());
    BuildSideTable(longestSide);
    BuildFitTables(longestSide);
}

XSlabRegionSolver::XSlabRegionSolver(const XSlabRegionSolver& main, std::uint64_t seed)
    : lines_(main.lines_), kerf_(main.kerf_), rotate_(main.rotate_), shrunkSide_(main.shrunkSide_),
      free_(main.free_.size()), masks_(main.masks_), squareMask_(main.squareMask_), widthUpTo_(main.widthUpTo_),
      heightUpTo_(main.heightUpTo_), blocks_(main.blocks_), cancel_(main.cancel_), shared_(main.shared_),
      seed_(seed), helperCount_(0)
{
}

void XSlabRegionSolver::SetHelpers(int count, size_t after)
{
    helperCount_ = count;
    helpersAfter_ = after;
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

XSlabRegionSolver::~XSlabRegionSolver()
{
    if (own_)
        StopHelpers();
}

void XSlabRegionSolver::Solve(XSlab* root, const std::vector<int>& freeCounts)
{
    if (SolvedCount() > MAX_SOLVED)
        Forget();
    if (!root || freeCounts.size() < lines_.size())
        return;
    std::copy(freeCounts.begin(), freeCounts.begin() + std::ptrdiff_t(lines_.size()), free_.begin());
    freeMask_ = 0;
    for (size_t i = 0; i < lines_.size() && masks_; ++i)
        freeMask_ |= free_[i] > 0 ? std::uint64_t(1) << i : 0;
    shared_->rootWidth = root->GetWidth();
    shared_->rootHeight = root->GetHeight();
    shared_->rootFree = free_;
    solvedHere_ = 0;
    // The helpers stop before the result is read, and before an exception leaves.
    struct Join {
        XSlabRegionSolver* solver;
        ~Join()
        {
            solver->StopHelpers();
            solver->building_ = false;
        }
    } join{this};
    const Probe probe = Prepare(root->GetWidth(), root->GetHeight());
    const Ref ref = Resolve(probe);
    InsertPending(true);
    StopHelpers();
    building_ = true; // no helpers while the layout is built
    Build(probe, ref, root);
    scratchSize_ = 0;
}

// Between searches only: no helper runs.
void XSlabRegionSolver::Forget()
{
    for (size_t i = 0; i < TABLE_PARTS; ++i) {
        shared_->DropOutgrown(shared_->parts[i]);
        std::free(SlotsOf(shared_->slots[i].load()));
        shared_->slots[i].store(NewPart(FIRST_PART_SIZE));
        shared_->parts[i].count = 0;
    }
    shared_->nextBlock = 0;
    cursor_ = limit_ = 0;
    pending_.clear();
    for (auto& helper : shared_->helpers) {
        helper->cursor_ = helper->limit_ = 0;
        helper->pending_.clear();
    }
}

size_t XSlabRegionSolver::SolvedCount() const
{
    size_t count = 0;
    for (const Shared::Part& part : shared_->parts)
        count += part.count;
    return count;
}

// Each helper searches the root of the caller's search with the root's free counts.
void XSlabRegionSolver::StartHelpers()
{
    helping_ = true;
    // By default the search and its helpers leave one core to the rest of the program (its
    // window among them).
    size_t count = helperCount_ >= 0 ? size_t(helperCount_)
                                     : size_t(std::max(3u, std::thread::hardware_concurrency()) - 2);
    count = std::min(count, MAX_HELPERS);
    Shared& shared = *shared_;
    while (shared.helpers.size() < count)
        shared.helpers.push_back(std::unique_ptr<XSlabRegionSolver>(
            new XSlabRegionSolver(*this, std::uint64_t(shared.helpers.size()) + 1)));
    shared.stop.store(false);
    shared.Announce(0);
    for (size_t i = 0; i < count; ++i) {
        XSlabRegionSolver* helper = shared.helpers[i].get();
        shared.Announce(size_t(helper->seed_));
        try {
            shared.threads.emplace_back([helper] { helper->RunHelper(); });
        } catch (const std::system_error&) {
            // No thread to be had: the search goes on with fewer helpers.
            shared.seen[helper->seed_].epoch.store(std::numeric_limits<std::uint64_t>::max());
            break;
        }
    }
}

void XSlabRegionSolver::FreeUnreadParts()
{
    for (Shared::Part& part : shared_->parts) {
        if (Shared::TryLock(part)) {
            shared_->FreeUnread(part);
            Shared::Unlock(part);
        }
    }
}

void XSlabRegionSolver::StopHelpers()
{
    Shared& shared = *shared_;
    helping_ = false;
    if (shared.threads.empty())
        return;
    shared.stop.store(true);
    for (std::thread& thread : shared.threads)
        thread.join();
    shared.threads.clear();
    shared.stop.store(false);
    for (Shared::Part& part : shared.parts)
        shared.DropOutgrown(part);
}

// A helper's search: what it finishes is in the table; its own answer is not needed. It stops
// once asked to, or when the store is full or memory runs out (the caller's search then meets
// the same and reports it).
void XSlabRegionSolver::RunHelper()
{
    // Helpers only compute: on a busy machine a thread that wakes (the window's among them, or other
    // work of the user's) goes before them, and they take the cores that are left over.
    XThreadPriority::LowerCurrentThread();
    cancelled_ = false;
    untilCancelCheck_ = 0;
    std::copy(shared_->rootFree.begin(), shared_->rootFree.end(), free_.begin());
    freeMask_ = 0;
    for (size_t i = 0; i < lines_.size() && masks_; ++i)
        freeMask_ |= free_[i] > 0 ? std::uint64_t(1) << i : 0;
    try {
        const Probe probe = Prepare(shared_->rootWidth, shared_->rootHeight);
        Resolve(probe);
        InsertPending(true);
    } catch (const std::exception&) {
    }
    pending_.clear();
    scratchSize_ = 0;
    shared_->seen[seed_].epoch.store(std::numeric_limits<std::uint64_t>::max(), std::memory_order_release);
}

// Nothing is looked up yet: the key is made for the free counts in free_ and the read of its
// slot started, so that several regions' reads overlap.
XSlabRegionSolver::Probe XSlabRegionSolver::Prepare(int width, int height)
{
    Probe probe;
    if (cancelled_)
        return probe;
    if (++untilCancelCheck_ % 1024 == 0) {
        cancelled_ = (cancel_ && cancel_->load(std::memory_order_relaxed))
                     || (seed_ && shared_->stop.load(std::memory_order_relaxed));
        if (cancelled_)
            return probe;
        // No part is being read here.
        if (helping_ || seed_)
            shared_->Announce(size_t(seed_));
        // Now and then the caller's search frees what the growing threads could not yet (it
        // takes every part's lock, so not often).
        if (!seed_ && untilCancelCheck_ % (1024 * 64) == 0 && shared_->outgrownCount.load(std::memory_order_relaxed) > 0)
            FreeUnreadParts();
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
    probe.keyBegin = scratchSize_;
    probe.hash = AppendKey(width, height, smallest, fit);
    probe.keySize = std::uint32_t(scratchSize_ - probe.keyBegin);
    const Table table = TableOf(probe.hash);
    Prefetch(table.cells + (TagOf(probe.hash) & table.mask));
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
    const Table table = TableOf(probe.hash);
    const size_t mask = table.mask;
    const std::uint64_t* slots = table.cells;
    for (size_t index = tag & mask;; index = (index + 1) & mask) {
        const std::uint64_t slot = LoadSlot(slots + index);
        if (Ref(slot) == 0)
            return;
        if (std::uint32_t(slot >> 32) == tag) {
            const unsigned char* record = RecordOf(Ref(slot));
            Prefetch(record);
            Prefetch(record + 64);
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
    const Ref found = Find(probe);
    return found ? found : SolveNew(probe);
}

XSlabRegionSolver::Ref XSlabRegionSolver::Find(const Probe& probe) const
{
    const std::uint32_t tag = TagOf(probe.hash);
    const Table table = TableOf(probe.hash);
    const size_t mask = table.mask;
    const std::uint64_t* slots = table.cells;
    const unsigned char* key = scratch_.data() + probe.keyBegin;
    for (size_t index = tag & mask;; index = (index + 1) & mask) {
        const std::uint64_t slot = LoadSlot(slots + index);
        const Ref ref = Ref(slot);
        if (ref == 0)
            return 0;
        if (std::uint32_t(slot >> 32) != tag)
            continue;
        std::uint64_t keySize = 0;
        const unsigned char* stored = ReadVar(RecordOf(ref), keySize);
        if (keySize == probe.keySize && std::memcmp(stored, key, probe.keySize) == 0)
            return ref;
    }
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
    // A search long enough to be worth threads gets its helpers (the caller's search only).
    if (own_ && helperCount_ != 0 && !helping_ && !building_ && ++solvedHere_ > helpersAfter_)
        StartHelpers();
    Branch branches[2];
    for (int b = 0; b < count; ++b)
        branches[b].at = places[b];
    const size_t mark = scratchSize_;
    Explore(probe, branches, count);
    scratchSize_ = mark;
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
    // Another thread may have solved the region meanwhile: its record (an equal one) answers,
    // and none is made here.
    if (seed_ || helping_) {
        if (const Ref found = Find(probe))
            return found;
    }
    const Branch& branch = branches[kept];
    const int pair = keptPair[kept];
    const Ref ref = Store(probe, branch.at.line, branch.at.pairBase + pair, branch.firstRef[pair], branch.secondRef[pair]);
    const Ref answer = Insert(probe.hash, ref);
    if (answer != ref)
        TakeBack(ref);
    return answer;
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
    // The pairs to solve, as branch * 2 + pair: in order for the caller's search, shuffled for
    // a helper (which changes only which it solves first, not what any of them gives).
    int order[4];
    Order(region, count, order);
    const int pairs = count * 2;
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
    for (int i = 0; i < pairs; ++i) {
        Branch& branch = branches[order[i] >> 1];
        const int p = order[i] & 1;
        Take(branch.at, -1);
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
    for (int i = 0; i < pairs; ++i) {
        Branch& branch = branches[order[i] >> 1];
        const int p = order[i] & 1;
        Take(branch.at, -1);
        Subtract(branch.firstRef[p], -1);
        branch.secondRef[p] = Resolve(branch.second[p]);
        Subtract(branch.firstRef[p], +1);
        Take(branch.at, +1);
    }
}

void XSlabRegionSolver::Order(const Probe& region, int count, int* order) const
{
    const int pairs = count * 2;
    for (int i = 0; i < pairs; ++i)
        order[i] = i;
    if (!seed_)
        return;
    std::uint64_t bits = MixSeed(seed_, region.hash);
    for (int i = pairs - 1; i > 0; --i, bits >>= 8)
        std::swap(order[i], order[int(bits % std::uint64_t(i + 1))]);
}

// A record: the key, the line and pair, and the pieces per line of the region (its piece and
// both regions of the kept pair, merged by line index).
XSlabRegionSolver::Ref XSlabRegionSolver::Store(const Probe& probe, int line, int pair, Ref first, Ref second)
{
    CountsOf(first, firstCounts_);
    CountsOf(second, secondCounts_);
    merged_.clear();
    const std::uint64_t* a = firstCounts_.data();
    const std::uint64_t* const aEnd = a + firstCounts_.size();
    const std::uint64_t* b = secondCounts_.data();
    const std::uint64_t* const bEnd = b + secondCounts_.size();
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

    record_.resize(MAX_VAR * (3 + 2 * merged_.size()) + probe.keySize);
    unsigned char* at = WriteVar(record_.data(), probe.keySize);
    std::memcpy(at, scratch_.data() + probe.keyBegin, probe.keySize);
    at += probe.keySize;
    at = WriteVar(at, std::uint64_t(piece) * 4 + std::uint64_t(pair));
    at = WriteVar(at, merged_.size());
    for (const std::uint64_t counted : merged_) {
        at = WriteVar(at, lineOf(counted));
        at = WriteVar(at, counted >> 32);
    }
    const size_t bytes = size_t(at - record_.data());
    Ref ref = 0;
    unsigned char* const record = Allocate(bytes, ref);
    std::memcpy(record, record_.data(), bytes);
    return ref;
}

// Room for a record of `bytes` in this thread's block of the store; records never straddle
// blocks, so a record that does not fit the rest of the block starts a new one.
unsigned char* XSlabRegionSolver::Allocate(size_t bytes, Ref& ref)
{
    const size_t units = (bytes + sizeof(std::uint32_t) - 1) / sizeof(std::uint32_t);
    if (limit_ - cursor_ < units)
        NewBlock(units);
    const size_t at = cursor_;
    cursor_ += units;
    lastUnits_ = units;
    ref = Ref(at + 1);
    return reinterpret_cast<unsigned char*>(blocks_[at >> BLOCK_SHIFT] + (at & (BLOCK_UNITS - 1)));
}

// The record made last by this thread was not needed: its room is used again.
void XSlabRegionSolver::TakeBack(Ref ref)
{
    if (size_t(ref) - 1 + lastUnits_ == cursor_) {
        cursor_ -= lastUnits_;
        lastUnits_ = 0;
    }
}

// The next block of the store for this thread: one kept from before the store started afresh,
// or a new one; a record larger than a block gets blocks of one buffer of its own.
void XSlabRegionSolver::NewBlock(size_t units)
{
    Shared& shared = *shared_;
    std::lock_guard<std::mutex> lock(shared.blockLock);
    const size_t count = (units + BLOCK_UNITS - 1) >> BLOCK_SHIFT;
    const size_t first = shared.nextBlock;
    if ((first << BLOCK_SHIFT) + units > MAX_STORE_UNITS || first + count > shared.blocks.size())
        throw std::length_error("sheet optimiser: region store full");
    if (count > 1 || !shared.blocks[first]) {
        const size_t bytes = count * BLOCK_UNITS * sizeof(std::uint32_t);
        shared.buffers.reserve(shared.buffers.size() + 1);
        auto* buffer = static_cast<std::uint32_t*>(MapMemory(bytes));
        shared.buffers.push_back({buffer, bytes});
        for (size_t i = 0; i < count; ++i)
            shared.blocks[first + i] = buffer + i * BLOCK_UNITS;
    }
    shared.nextBlock = first + count;
    cursor_ = first << BLOCK_SHIFT;
    limit_ = cursor_ + count * BLOCK_UNITS;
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
    // At most the sides (positive; two bytes each for common sheets), a count per line and a
    // mask, written in place after the keys before it, and eight zero bytes for the hash.
    const size_t begin = scratchSize_;
    const size_t room = 2 * MAX_VAR + lines_.size() * (1 + sizeof(int)) + 3 * sizeof(std::uint64_t);
    if (scratch_.size() < begin + room)
        scratch_.resize(std::max(scratch_.size() * 2, begin + room));
    unsigned char* const start = scratch_.data() + begin;
    unsigned char* at = start;
    at = WriteVar(at, std::uint32_t(width));
    at = WriteVar(at, std::uint32_t(height));
    const qint64 k = kerf_;
    const qint64 most = smallest > 0 ? (width + k) * (height + k) / smallest + 1 : 1;
    if (masks_) {
        // Which of the lines that fit (the sides say which) have pieces left, a bit each in
        // their order, then the counts of those; then which square lines that do not fit have
        // pieces left, as one mask. Late in a job most lines that fit have none left.
        unsigned char* const open = at;
        const size_t openBytes = (size_t(__builtin_popcountll(fit)) + 7) / 8;
        std::memset(open, 0, openBytes);
        at += openBytes;
        for (std::uint64_t left = fit & freeMask_; left; left &= left - 1) {
            const std::uint64_t bit = left & (~left + 1);
            const size_t i = size_t(__builtin_ctzll(left));
            const size_t n = size_t(__builtin_popcountll(fit & (bit - 1))); // its place among those that fit
            open[n >> 3] |= static_cast<unsigned char>(1u << (n & 7));
            at = WriteCount(at, int(std::min<qint64>(free_[i], most)));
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
    std::memset(at, 0, sizeof(std::uint64_t));
    const size_t size = size_t(at - start);
    scratchSize_ = begin + size;
    return HashOf(start, size);
}

XSlabRegionSolver::Table XSlabRegionSolver::TableOf(std::uint64_t hash) const
{
    const PartWord word = shared_->slots[hash & (TABLE_PARTS - 1)].load(std::memory_order_acquire);
    return {SlotsOf(word), MaskOf(word)};
}

// Enters a new record at the first empty slot of its probe sequence (linear probing) in its
// part, unless a record of the same key is met on the way. A part more than three quarters full doubles: a slot's home follows from its tag, so the old
// slots are read in order without reading the records; the old part stays readable until the
// search ends, for threads that are looking up in it.
XSlabRegionSolver::Ref XSlabRegionSolver::Insert(std::uint64_t hash, Ref ref)
{
    // A thread does not wait for a part that another one holds, perhaps for the while it takes
    // to double: the record goes in with a later one (meanwhile a look-up of it may miss and
    // solve it again, to the same record).
    const Ref answer = TryInsert(hash, ref, false);
    if (!answer) {
        pending_.push_back({hash, ref});
        return ref;
    }
    if (!pending_.empty())
        InsertPending(false);
    return answer;
}

void XSlabRegionSolver::InsertPending(bool wait)
{
    size_t kept = 0;
    for (const Pending& pending : pending_) {
        if (!TryInsert(pending.hash, pending.ref, wait))
            pending_[kept++] = pending;
    }
    pending_.resize(kept);
}

// Whether two records have the same key: each starts with its key's size and the key.
bool XSlabRegionSolver::SameKey(Ref a, Ref b) const
{
    std::uint64_t sizeA = 0;
    std::uint64_t sizeB = 0;
    const unsigned char* keyA = ReadVar(RecordOf(a), sizeA);
    const unsigned char* keyB = ReadVar(RecordOf(b), sizeB);
    return sizeA == sizeB && std::memcmp(keyA, keyB, sizeA) == 0;
}

XSlabRegionSolver::Ref XSlabRegionSolver::TryInsert(std::uint64_t hash, Ref ref, bool wait)
{
    const std::uint32_t tag = TagOf(hash);
    Shared::Part& part = shared_->parts[hash & (TABLE_PARTS - 1)];
    std::atomic<PartWord>& published = shared_->slots[hash & (TABLE_PARTS - 1)];
    if (wait)
        Shared::Lock(part);
    else if (!Shared::TryLock(part))
        return 0;
    const PartWord word = published.load(std::memory_order_relaxed);
    std::uint64_t* const slots = SlotsOf(word);
    const size_t mask = MaskOf(word);
    size_t index = tag & mask;
    // A region entered by another thread since this one looked it up keeps its record.
    for (std::uint64_t slot; Ref(slot = slots[index]) != 0; index = (index + 1) & mask) {
        if (std::uint32_t(slot >> 32) == tag && SameKey(Ref(slot), ref)) {
            Shared::Unlock(part);
            return Ref(slot);
        }
    }
    StoreSlot(slots + index, std::uint64_t(tag) << 32 | ref);
    if (++part.count * 4 > (mask + 1) * 3) {
        PartWord grownWord = 0;
        try {
            grownWord = NewPart((mask + 1) * 2);
        } catch (...) {
            Shared::Unlock(part);
            throw;
        }
        std::uint64_t* const grown = SlotsOf(grownWord);
        const size_t grownMask = MaskOf(grownWord);
        for (size_t i = 0; i <= mask; ++i) {
            const std::uint64_t slot = slots[i];
            if (Ref(slot) == 0)
                continue;
            size_t at = std::uint32_t(slot >> 32) & grownMask;
            while (grown[at] != 0)
                at = (at + 1) & grownMask;
            grown[at] = slot;
        }
        published.store(grownWord, std::memory_order_release);
        // An outgrown part may still be read by a helper; without helpers it goes at once.
        if (!seed_ && !helping_) {
            std::free(slots);
        } else {
            part.outgrown.emplace_back(slots, shared_->epoch.fetch_add(1, std::memory_order_acq_rel));
            shared_->outgrownCount.fetch_add(1, std::memory_order_relaxed);
            shared_->FreeUnread(part);
        }
    }
    Shared::Unlock(part);
    return ref;
}

const unsigned char* XSlabRegionSolver::AfterKeyOf(Ref ref) const
{
    std::uint64_t keySize = 0;
    const unsigned char* at = ReadVar(RecordOf(ref), keySize);
    return at + keySize;
}

void XSlabRegionSolver::CountsOf(Ref ref, std::vector<std::uint64_t>& counts) const
{
    counts.clear();
    if (!ref)
        return;
    if (ref & LEAF) {
        counts.push_back(std::uint64_t(1) << 32 | ((ref & ~LEAF) >> 1));
        return;
    }
    ReadCounts(AfterKeyOf(ref), [&counts](std::uint64_t line, std::uint64_t count) { counts.push_back(count << 32 | line); });
}

qint64 XSlabRegionSolver::AreaOf(Ref ref) const
{
    if (!ref)
        return 0;
    if (ref & LEAF) {
        return lines_[(ref & ~LEAF) >> 1].area;
    }
    qint64 area = 0;
    ReadCounts(AfterKeyOf(ref), [this, &area](std::uint64_t line, std::uint64_t count) {
        area += lines_[size_t(line)].area * qint64(count);
    });
    return area;
}

XSlabRegionSolver::Solution XSlabRegionSolver::SolutionOf(Ref ref) const
{
    Solution solution;
    if (ref & LEAF) {
        // Of a region of one piece both pairs are empty, and the second is kept.
        solution.line = (ref & ~LEAF) >> 1;
        solution.pair = ref & 1 ? 3 : 1;
        return solution;
    }
    std::uint64_t value = 0;
    ReadVar(AfterKeyOf(ref), value);
    solution.line = std::uint32_t(value >> 2);
    solution.pair = std::uint32_t(value & 3);
    return solution;
}

void XSlabRegionSolver::Subtract(Ref ref, int sign)
{
    if (!ref)
        return;
    if (ref & LEAF) {
        Change(size_t((ref & ~LEAF) >> 1), sign);
        return;
    }
    ReadCounts(AfterKeyOf(ref), [this, sign](std::uint64_t line, std::uint64_t count) { Change(size_t(line), sign * int(count)); });
}

// Turns a solution into nodes: the piece, then the two regions of the kept pair (which exist
// even when they are too small to hold anything). The kept pair's regions are looked up the
// way the search looked them up, with the same pieces taken, so they have the same keys; the
// free counts in free_ are those of the region, and the same again on return.
void XSlabRegionSolver::Build(const Probe& probe, Ref ref, XSlab* node)
{
    if (!ref || !node || cancelled_)
        return;
    const Solution solution = SolutionOf(ref);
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
    XSlab* const first = node->CreateChild(int(solution.pair) * 2, firstSize);
    XSlab* const second = node->CreateChild(int(solution.pair) * 2 + 1, secondSize);
    if (ref & LEAF)
        return;
    Placement places[2];
    const int count = MakeBranches(probe, places);
    const Placement* place = nullptr;
    for (int b = 0; b < count; ++b) {
        if (places[b].line == int(solution.line) && places[b].pairBase == (turned ? 2 : 0))
            place = &places[b];
    }
    if (!place)
        return;
    const size_t mark = scratchSize_;
    Take(*place, -1);
    const Probe firstProbe = Prepare(probe.width - kerf_ - place->pieceWidth,
                                     crossFirst ? place->pieceHeight : probe.height);
    const Ref firstRef = Resolve(firstProbe);
    Build(firstProbe, firstRef, first);
    Subtract(firstRef, -1);
    const Probe secondProbe = Prepare(crossFirst ? probe.width : place->pieceWidth,
                                      probe.height - kerf_ - place->pieceHeight);
    Build(secondProbe, Resolve(secondProbe), second);
    Subtract(firstRef, +1);
    Take(*place, +1);
    scratchSize_ = mark;
}

} // namespace qav::core::optimize
