// Search of the sheet cutting optimiser: the best guillotine arrangement of one region.
#include "api_cpp/tool/optimize/x_slab_region_solver.h"
#include <algorithm>
#include <cstring>

namespace qav::core::optimize {

namespace {
// Solved regions kept between layouts of one run before the store starts afresh.
constexpr size_t MAX_SOLVED = 1000000;
// Longest sheet side for which region sides are shrunk through a table.
constexpr int MAX_SIDE_TABLE = 1 << 16;

// Free counts are mostly small: one byte below 255, else a marker and the four bytes.
void AppendCount(std::string& key, int value)
{
    if (value < 255) {
        key.push_back(char(value));
        return;
    }
    key.push_back(char(255));
    char bytes[sizeof(int)];
    std::memcpy(bytes, &value, sizeof(int));
    key.append(bytes, sizeof(int));
}

void AppendInt(std::string& key, int value)
{
    char bytes[sizeof(int)];
    std::memcpy(bytes, &value, sizeof(int));
    key.append(bytes, sizeof(int));
}
} // namespace

XSlabRegionSolver::XSlabRegionSolver(const QVector<XSlabItem*>& lines, int kerf, bool rotate, int longestSide)
    : items_(lines), kerf_(kerf), rotate_(rotate)
{
    lines_.reserve(size_t(lines.size()));
    for (const XSlabItem* item : lines)
        lines_.push_back({item->GetWidth(), item->GetHeight(), item->GetWidth() == item->GetHeight()});
    BuildSideTable(longestSide);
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
    if (solved_.size() > MAX_SOLVED) {
        solved_.clear();
        solutions_.clear();
    }
    if (root)
        Build(SolveRegion(root->GetWidth(), root->GetHeight(), freeCounts), root);
}

const XSlabRegionSolver::Solution* XSlabRegionSolver::SolveRegion(int width, int height,
                                                                    const std::vector<int>& freeCounts)
{
    if (width <= 0 || height <= 0 || lines_.empty())
        return nullptr;
    width = ShrunkSide(width);
    height = ShrunkSide(height);
    if (width <= 0 || height <= 0)
        return nullptr;
    // Most leftover strips hold nothing: answer them without a key.
    bool any = false;
    for (size_t i = 0; i < lines_.size() && !any; ++i)
        any = freeCounts[i] > 0 && Fits(lines_[i], width, height);
    if (!any)
        return nullptr;
    std::string key = Key(width, height, freeCounts);
    const auto found = solved_.find(key);
    if (found != solved_.end())
        return found->second;

    int item = -1;
    int rotated = -1;
    bool unturnedDone = false;
    bool turnedDone = false;
    Placement unturned;
    Placement turned;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (freeCounts[i] <= 0)
            continue;
        const Line& line = lines_[i];
        if (!unturnedDone && width >= line.width && height >= line.height) {
            item = int(i);
            unturned = Place(width, height, line.width, line.height, 0, freeCounts, item, rotated);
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
            turned = Place(width, height, line.height, line.width, 2, freeCounts, rotated, item);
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
    const Solution* solution = Store(width, height, item, rotated, unturned, turned);
    solved_.emplace(std::move(key), solution);
    return solution;
}

// Solves both cut orders of a piece placed at the corner and keeps the one whose two regions
// hold more (pair 2, or 4, on a tie). While they are solved, the region's piece and any other
// piece it holds at the time count as taken for the lines they belong to.
XSlabRegionSolver::Placement XSlabRegionSolver::Place(int width, int height, int pieceWidth, int pieceHeight,
                                                      int pairBase, const std::vector<int>& freeCounts,
                                                      int line, int otherLine)
{
    std::vector<int> inside(freeCounts);
    --inside[size_t(line)];
    if (otherLine >= 0 && otherLine != line)
        --inside[size_t(otherLine)];

    Placement pairs[2];
    const QSize sizes[2][2] = {
        {QSize(width - kerf_ - pieceWidth, pieceHeight), QSize(width, height - kerf_ - pieceHeight)},
        {QSize(width - kerf_ - pieceWidth, height), QSize(pieceWidth, height - kerf_ - pieceHeight)}};
    for (int p = 0; p < 2; ++p) {
        pairs[p].pair = pairBase + p;
        pairs[p].first = SolveRegion(sizes[p][0].width(), sizes[p][0].height(), inside);
        std::vector<int> beside(inside);
        Subtract(beside, pairs[p].first);
        pairs[p].second = SolveRegion(sizes[p][1].width(), sizes[p][1].height(), beside);
        pairs[p].area = AreaOf(pairs[p].first) + AreaOf(pairs[p].second);
    }
    return pairs[0].area > pairs[1].area ? pairs[0] : pairs[1];
}

const XSlabRegionSolver::Solution* XSlabRegionSolver::Store(int width, int height, int item, int rotated,
                                                            const Placement& unturned, const Placement& turned)
{
    Q_UNUSED(width);
    Q_UNUSED(height);
    if (item < 0 && rotated < 0)
        return nullptr;
    const int line = item >= 0 ? item : rotated;
    const Placement& kept = item >= 0 ? unturned : turned;
    Solution solution;
    solution.line = line;
    solution.pair = kept.pair;
    solution.first = kept.first;
    solution.second = kept.second;
    solution.area = qint64(lines_[size_t(line)].width) * lines_[size_t(line)].height + kept.area;
    std::vector<std::pair<int, int>> counts{{line, 1}};
    for (const Solution* child : {kept.first, kept.second}) {
        if (!child)
            continue;
        std::vector<std::pair<int, int>> merged;
        merged.reserve(counts.size() + child->counts.size());
        auto a = counts.begin();
        auto b = child->counts.begin();
        while (a != counts.end() || b != child->counts.end()) {
            if (b == child->counts.end() || (a != counts.end() && a->first < b->first))
                merged.push_back(*a++);
            else if (a == counts.end() || b->first < a->first)
                merged.push_back(*b++);
            else {
                merged.emplace_back(a->first, a->second + b->second);
                ++a;
                ++b;
            }
        }
        counts.swap(merged);
    }
    solution.counts = std::move(counts);
    solutions_.push_back(std::move(solution));
    return &solutions_.back();
}

// Free counts enter the key only as far as they can matter. Every piece counted as taken inside
// the region is a distinct piece laid in it (the piece of a region on the way down, or a piece of
// a solved sibling), and pieces with their kerf strips never overlap; so no more than T pieces can
// be counted inside, T being the region's area with kerf over the smallest piece area with kerf
// among the lines that can still go there. A line with more than T free pieces stays free
// everywhere inside, exactly as with T + 1.
std::string XSlabRegionSolver::Key(int width, int height, const std::vector<int>& freeCounts) const
{
    std::string key;
    key.reserve(2 * sizeof(int) + lines_.size());
    AppendInt(key, width);
    AppendInt(key, height);
    const qint64 k = kerf_;
    qint64 smallest = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (freeCounts[i] > 0 && Fits(lines_[i], width, height)) {
            const qint64 area = (lines_[i].width + k) * (lines_[i].height + k);
            smallest = smallest == 0 ? area : std::min(smallest, area);
        }
    }
    const qint64 most = smallest > 0 ? (width + k) * (height + k) / smallest + 1 : 1;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (Fits(lines_[i], width, height))
            AppendCount(key, int(std::min<qint64>(std::max(freeCounts[i], 0), most)));
        else if (lines_[i].square)
            key.push_back(freeCounts[i] > 0 ? '\1' : '\0');
    }
    return key;
}

void XSlabRegionSolver::Subtract(std::vector<int>& freeCounts, const Solution* solution)
{
    if (!solution)
        return;
    for (const auto& count : solution->counts)
        freeCounts[size_t(count.first)] -= count.second;
}

// Turns a solution into nodes: the piece, then the two regions of the kept pair (which exist
// even when they are too small to hold anything).
void XSlabRegionSolver::Build(const Solution* solution, XSlab* node) const
{
    if (!solution || !node)
        return;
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
