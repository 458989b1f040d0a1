// Search of the sheet cutting optimiser: the best guillotine arrangement of one region.
#pragma once
#include "api_cpp/tool/optimize/x_slab.h"
#include <QVector>
#include <deque>
#include <string>
#include <unordered_map>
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
class XSlabRegionSolver
{
public:
    // `longestSide`: the longest side of any sheet the regions are cut from.
    XSlabRegionSolver(const QVector<XSlabItem*>& lines, int kerf, bool rotate, int longestSide);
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
    };
    struct Solution {
        int line = -1;
        int pair = 0; // 0 and 1 unturned (pairs 1, 2), 2 and 3 turned (pairs 3, 4)
        const Solution* first = nullptr;
        const Solution* second = nullptr;
        qint64 area = 0; // the piece plus everything placed in the kept pair
        std::vector<std::pair<int, int>> counts; // pieces per line, by line index
    };
    struct Placement {
        int pair = 0;
        const Solution* first = nullptr;
        const Solution* second = nullptr;
        qint64 area = 0; // of the kept pair only
    };

    void BuildSideTable(int longestSide);
    int ShrunkSide(int side) const;
    const Solution* SolveRegion(int width, int height, const std::vector<int>& freeCounts);
    Placement Place(int width, int height, int pieceWidth, int pieceHeight, int pairBase,
                    const std::vector<int>& freeCounts, int line, int otherLine);
    const Solution* Store(int width, int height, int item, int rotated, const Placement& unturned,
                          const Placement& turned);
    bool Fits(const Line& line, int width, int height) const
    {
        return (width >= line.width && height >= line.height)
               || (rotate_ && width >= line.height && height >= line.width);
    }
    std::string Key(int width, int height, const std::vector<int>& freeCounts) const;
    void Build(const Solution* solution, XSlab* node) const;
    static qint64 AreaOf(const Solution* solution) { return solution ? solution->area : 0; }
    static void Subtract(std::vector<int>& freeCounts, const Solution* solution);

    QVector<XSlabItem*> items_;
    std::vector<Line> lines_;
    int kerf_;
    bool rotate_;
    std::vector<int> shrunkSide_; // by side length; sides beyond it stay as they are
    std::deque<Solution> solutions_;
    std::unordered_map<std::string, const Solution*> solved_;
};

} // namespace qav::core::optimize
