// Test-only reference of the sheet cutting optimiser: its run, grade analysis, sort, region search
// and layout counting written out literally, without any shortcut.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/tool/optimize/x_slab.h"
#include "api_cpp/tool/optimize/x_slab_item.h"
#include <QList>
#include <QPair>
#include <QSize>
#include <QVector>
#include <memory>

namespace qav::test {

// Every region is solved afresh for every alternative, and the pieces of a line already committed
// are counted by walking the ancestors and the sibling regions of every level. Slow by design:
// the library's optimiser must give exactly its results. Holds the same guards as the optimiser
// (lines without area, and a stock sheet that takes no piece, fail the run) so that it ends.
class XSlabOptimizeReference
{
public:
    XSlabOptimizeReference() = default;
    XSlabOptimizeReference(const XSlabOptimizeReference&) = delete;
    XSlabOptimizeReference& operator=(const XSlabOptimizeReference&) = delete;
    ~XSlabOptimizeReference();

    void AppendDemand(int width, int height, int amount);
    void AppendOddments(int width, int height, int amount);
    void SetSourceMaterialSize(const QSize& size) { stock_ = size; }
    void SetKerfWidth(int width) { kerf_ = width < 0 ? 0 : (width > 10 ? 10 : width); }
    void SetIsOdd(bool value) { isOdd_ = value; }
    void SetIsRotate(bool value) { isRotate_ = value; }

    void Begin(qav::core::XInfo& info);

    const QList<qav::core::optimize::XSlabItem>& GetDemandList() const { return demand_; }
    const QList<qav::core::optimize::XSlabItem>& GetOddmentsList() const { return oddments_; }
    const QVector<QPair<qav::core::optimize::XSlab*, int>>& GetResult() const { return result_; }
    double GetRate() const { return rate_; }
    int GetSheets() const { return sheets_; }
    const QVector<int>& GetProgress() const { return progress_; }
    bool GetIsCompleted() const { return completed_; }
    double GetCompletedRate() const { return completedRate_; }
    int GetCompletedSheets() const { return completedSheets_; }

private:
    using Item = qav::core::optimize::XSlabItem;
    using Slab = qav::core::optimize::XSlab;

    void ClearResult();
    void AnalysisGrade(qav::core::XInfo& info);
    void SortByGrade();
    void Solve(Slab* region);
    void PlaceUnturned(Slab* region, Item* line);
    void PlaceTurned(Slab* region, Item* line);
    int Committed(Slab* region, const Item* line) const;
    static int CountIn(const Slab* node, const Item* line);
    static qint64 Area(const Slab* node);
    static qint64 PairArea(const Slab* region, int pair);
    static void FreePair(Slab* region, int pair);
    void Fail(qav::core::XInfo& info, const Item& line) const;

    QList<Item> demand_;
    QList<Item> oddments_;
    QSize stock_ = QSize(2200, 1800);
    int kerf_ = 0;
    bool isOdd_ = true;
    bool isRotate_ = true;
    QVector<QPair<Slab*, int>> result_;
    double rate_ = 0.0;
    int sheets_ = 0;
    QVector<int> progress_;
    bool completed_ = false;
    double completedRate_ = 0.0;
    int completedSheets_ = 0;
};

} // namespace qav::test
