// Sheet cutting optimiser: packs rectangular pieces onto stock and offcut sheets with guillotine cuts.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_map.h"
#include "api_cpp/tool/optimize/x_slab.h"
#include "api_cpp/tool/optimize/x_slab_item.h"
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector>
#include <atomic>

class QPainter;

namespace qav::entity::produce {
class XOptimizeSlabEntity;
}

namespace qav::core::optimize {

// Works synchronously on the caller's thread: loaded from a sheet optimisation job or edited line
// by line, `Begin` finds the distinct layouts with their sheet counts, the utilisation rate and
// the sheets used, reporting progress and completion through direct signals (a long layout's
// search also runs on helper threads, joined before the layout is taken). Owns its lines and
// the layout trees of its result; any change of the lines frees the stored layouts. A run on a
// worker thread is stopped from another thread by `RequestCancel`.
class QAV_CORE_API XSlabOptimize : public QObject
{
    Q_OBJECT

public:
    XSlabOptimize();
    ~XSlabOptimize() override;

    const QString& GetName() const { return name_; }
    void SetName(const QString& name) { name_ = name; }
    const QList<XSlabItem>& GetDemandList() const { return demandList_; }
    const QList<XSlabItem>& GetOddmentsList() const { return oddmentsList_; }
    const QSize& GetSourceMaterialSize() const { return sourceMaterialSize_; }
    void SetSourceMaterialSize(const QSize& size);
    const XMap<XSlab*, int>& GetOptimizeResultMap() const { return result_; }
    double GetOptimizeRate() const { return rate_; }
    int GetSourceMaterialAmound() const { return sourceMaterialAmount_; }
    int GetKerfWidth() const { return kerfWidth_; }
    void SetKerfWidth(int width);
    bool GetIsOdd() const { return isOdd_; }
    void SetIsOdd(bool value);
    bool GetIsRotate() const { return isRotate_; }
    void SetIsRotate(bool value);
    int GetImgFontPixelSize() const { return imgFontPixelSize_; }
    void SetImgFontPixelSize(int size) { imgFontPixelSize_ = size; }

    void AppendDemand(const QSize& size, int amount);
    void AppendDemand(int width, int height, int amount);
    void AppendOddments(const QSize& size, int amount);
    void AppendOddments(int width, int height, int amount);
    void RemoveDemandAt(int index);
    void RemoveOddmentsAt(int index);
    // Value first, index second; an index outside the list changes nothing.
    void SetDemandAmound(int amount, int index);
    void SetDemandWidth(int width, int index);
    void SetDemandHeight(int height, int index);
    void SetOddmentsAmound(int amount, int index);
    void SetOddmentsWidth(int width, int index);
    void SetOddmentsHeight(int height, int index);
    void ClearAll();

    void InitDataByOptimizeEntity(const qav::entity::produce::XOptimizeSlabEntity* job);
    void Begin(XInfo& info);
    void BeginAnalysisGrade(XInfo& info);
    void BeginSortByGrade();
    // Safe from any thread: a run in progress stops soon after (between layouts, or within the
    // search of one), keeps no layouts, leaves rate and sheet count as they were and does not
    // complete. The request holds until `ResetCancel`.
    void RequestCancel() { cancel_.store(true); }
    void ResetCancel() { cancel_.store(false); }
    bool GetIsCancelRequested() const { return cancel_.load(); }

    // One layout as an image of the sheet's size (transparent where nothing is drawn); a null
    // image for a null root or one too large to allocate.
    QImage GetImgBySlab(XSlab* root);
    // The same picture drawn directly at `size` (the sheet's aspect kept within it), for showing
    // and printing: memory follows the size shown, not the sheet's millimetres.
    QImage GetImgBySlab(XSlab* root, const QSize& size);
    void DrawSlab(QPainter& painter, XSlab* node, const QPoint& at);

    qint64 GetDemandTotalAmount() const;
    qint64 GetDemandTotalArea() const;
    qint64 GetAverageAmount() const;
    qint64 GetAverageArea() const;
    qint64 GetWeightingArea() const;

signals:
    void SendProgressOf(const QString& id, const QString& text, int percent);
    void SendOptimizeComplete(double rate, int sheets);

private:
    void ClearOptimizeResult();
    QImage DrawLayout(XSlab* root, const QSize& size);
    void DemandOAmoundClear();
    void OddmentsOAmoundClear();
    QVector<int> RelustOAmound(XSlab* root) const;
    static int RelustOAmound(XSlab* node, const XSlabItem* line);
    int GetWaferAmound(const QVector<int>& counts) const;
    void AppendOAmound(const QVector<int>& counts, int sheets);
    bool GetIsOptimizeCompleteByDemand() const;
    // Index of the first offcut line at `start` or later with sheets left, -1 when none.
    int FindOddments(int start) const;
    void FailOnLine(XInfo& info, const XSlabItem& line) const;
    static void SetLineField(QList<XSlabItem>& list, int index, int value, void (*set)(XSlabItem&, int));

    QString name_;
    QList<XSlabItem> demandList_;
    QList<XSlabItem> oddmentsList_;
    QSize sourceMaterialSize_ = QSize(2200, 1800);
    XMap<XSlab*, int> result_; // owns the layout roots
    double rate_ = 0.0;
    int sourceMaterialAmount_ = 0;
    int kerfWidth_ = 0;
    bool isOdd_ = true;
    bool isRotate_ = true;
    int imgFontPixelSize_ = 30;
    std::atomic<bool> cancel_{false};
};

} // namespace qav::core::optimize
