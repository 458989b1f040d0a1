// The bar (one-dimensional) cutting optimiser of a bar optimisation job.
#pragma once
#include "api_cpp/other/x_info.h"
#include <QList>
#include <QObject>
#include <atomic>

namespace qav::entity::produce {
class XOptimizeEntity;
class XOptimizeDemandEntity;
class XOptimizeOddmentsEntity;
class XOptimizeResultEntity;
} // namespace qav::entity::produce

namespace qav::core::optimize {

class XBarCache;

// Turns a job's demands into cutting patterns on offcuts and stock bars (choosing the stock length
// from a range when the job asks), and replaces the job's results by them. Runs synchronously on
// the calling thread; holds no state between runs.
class XLineOptimize : public QObject
{
    Q_OBJECT
public:
    // Backtracking steps allowed to the search of one pattern; the best pattern found is kept.
    static constexpr int NODE_BUDGET = 10000;
    // Work (bit-set words of the exact bar fills) allowed to the search of whole bars in one run.
    static constexpr qint64 COMPLETION_BUDGET = 10000000;

    XLineOptimize();

    // With false only the two series of patterns run per stock length (no further lists, no
    // first-fit decreasing); for measuring what the further lists add.
    void SetIsImprove(bool value) { improve_ = value; }

    void Begin(qav::entity::produce::XOptimizeEntity* pOptimizeEntity);
    // The same run, stopped between patterns when `cancel` turns true (the job then keeps its results
    // and stock length). False for a failed demand check, a cancelled run or a demand left short;
    // `outcome` (when given) receives the message of the failure.
    bool Begin(qav::entity::produce::XOptimizeEntity* pOptimizeEntity, const std::atomic_bool* cancel,
               qav::core::XInfo* outcome = nullptr);

signals:
    void SendProgressOf(int ratio);
    void SendCommandMsg(QString msg);
    void SendOptimizeComplete();

public slots:
    void OnSetProgress(int iSetp);

private:
    using XDemandList = QList<qav::entity::produce::XOptimizeDemandEntity*>;
    using XResultList = QList<qav::entity::produce::XOptimizeResultEntity*>;

    // A list of patterns with what it achieves on the job.
    struct XSeries
    {
        XResultList results;
        qint64 pieces = 0;
        qint64 bars = 0;
        double rate = 0.0;
    };

    // How one pattern is searched: the demand order and the offcut short enough to stop at.
    struct XGenerator
    {
        bool byLength = false;
        int stopLength = 0;
    };

    class XCancelled
    {
    };

    // The list of patterns chosen for one stock length (the job's source length set to it): the two
    // series of patterns, then the further lists while they can do better. Leaves the job's placed
    // counts cleared.
    XSeries SearchLength(qav::entity::produce::XOptimizeEntity* job, const XResultList& oddmentsResults, int candidate,
                         int candidateCount);
    // The search itself; the lists it holds stay in `direct`, `scaled` and `chosen` until it returns.
    XSeries SearchLength(qav::entity::produce::XOptimizeEntity* job, const XDemandList& lookup,
                         const XResultList& oddmentsResults, int candidate, int candidateCount, XSeries& direct,
                         XSeries& scaled, XSeries& chosen);
    // Lengths, amounts, the kerf and the stock length range within what a job can hold
    // (XOptimizeEntity::MAX_*); otherwise false with each offending value in `info`.
    static bool CheckBounds(const qav::entity::produce::XOptimizeEntity* job, qav::core::XInfo& info);
    static bool AnalysisOptimizeLevel(qav::entity::produce::XOptimizeEntity* job, qav::core::XInfo& info);
    void OddmentsOptimize(qav::entity::produce::XOptimizeEntity* job, XResultList& oddmentsResults);
    qav::entity::produce::XOptimizeResultEntity* GetOptimizeResult(qav::entity::produce::XOptimizeEntity* job,
                                                                   qav::entity::produce::XOptimizeOddmentsEntity* oddments,
                                                                   const XGenerator& generator, XBarCache* cache = nullptr);
    // Sorts the pattern's pieces and sets its amount from the demands' remaining counts (-1: none).
    static qav::entity::produce::XOptimizeResultEntity* Finish(qav::entity::produce::XOptimizeEntity* job,
                                                               qav::entity::produce::XOptimizeResultEntity* best);
    // Patterns with no offcut until none fits, counted into the job's placed counts. With a `ceiling`
    // (on a job with a length bound) the series stops, `dropped` set, once its bars and the bound L2
    // of the remaining lengths come to `ceiling` bars: it cannot place the pieces on fewer.
    XResultList GetSeries(qav::entity::produce::XOptimizeEntity* job, const XGenerator& generator, XBarCache* cache = nullptr,
                          qint64 ceiling = 0, bool* dropped = nullptr);
    // True when no list can lay the open demands on bars of `barLength` in fewer bars than the bin
    // packing of their lengths and a kerf each into the bar length and a kerf needs.
    static bool HasLengthBound(const qav::entity::produce::XOptimizeEntity* job, const XDemandList& demands, int barLength);
    bool GetScaledResultList(qav::entity::produce::XOptimizeEntity* job, const XResultList& oddmentsResults,
                             XResultList& output);
    // First-fit decreasing on the job's remaining demand, identical bars joined into one pattern.
    XResultList GetFirstFitResultList(qav::entity::produce::XOptimizeEntity* job);
    // Square jobs: each bar filled as far as the remaining pieces allow, repeated while it can be.
    XResultList GetBestFillResultList(qav::entity::produce::XOptimizeEntity* job);
    // Square jobs: the bars of a search that starts from first-fit decreasing and refills bars
    // exactly until the pieces of emptied bars need one bar fewer; `budget` bounds its work.
    XResultList GetCompletionResultList(qav::entity::produce::XOptimizeEntity* job, qint64 budget);
    bool FirstFitByLength(qav::entity::produce::XOptimizeEntity* job, const XDemandList& demands, XResultList& results);
    // Bars given as lists of demand indices, laid out; identical bars join into one pattern.
    bool RealisePlans(qav::entity::produce::XOptimizeEntity* job, const XDemandList& demands,
                      const QVector<QVector<int>>& plans, XResultList& results);
    static void Rate(qav::entity::produce::XOptimizeEntity* job, const XDemandList& lookup, XSeries& series);
    static void DeleteAll(XResultList& list);
    // Each demand that the results leave short, as text 785 and its text form joined by "<-".
    static bool CheckShortfall(qav::entity::produce::XOptimizeEntity* job, const XResultList& results,
                               qav::core::XInfo& info);
    void CheckCancel() const;
    void Step(int percent, qav::core::XLanguageContentType text = 0);

    const std::atomic_bool* cancel_ = nullptr;
    int reported_ = -1; // the last percentage reported in this run
    bool improve_ = true;
};

} // namespace qav::core::optimize
