// The bar (one-dimensional) cutting optimiser of a bar optimisation job: the driver that checks the
// job, runs the offcuts and each stock length through the searches of the files beside it, and
// keeps the list of patterns that places the most pieces on the fewest bars.
#include "tool/optimize/x_line_optimize.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "tool/optimize/x_bar_cache.h"
#include "tool/optimize/x_bar_search.h"
#include "tool/optimize/x_best_fill.h"
#include "tool/optimize/x_bin_completion.h"
#include "tool/optimize/x_exact_fill.h"
#include "tool/optimize/x_first_fit.h"
#include "tool/optimize/x_lower_bound.h"
#include <QHash>
#include <QMap>
#include <QThread>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using qav::entity::produce::XOptimizeDemandEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::entity::produce::XOptimizeOddmentsEntity;
using qav::entity::produce::XOptimizeResultEntity;
using qav::entity::produce::XOptimizeSawingEntity;

namespace qav::core::optimize {

namespace {

constexpr double MAX_ANGLE = 179.0;

int Remaining(const XOptimizeDemandEntity* demand) { return demand->GetAmound() - demand->GetOAmound(); }

// The open pieces of each demand, in the list's order, as the searches read them.
QVector<int> RemainingOf(const QList<XOptimizeDemandEntity*>& demands)
{
    QVector<int> remaining;
    remaining.reserve(demands.size());
    for (const XOptimizeDemandEntity* demand : demands)
        remaining.append(Remaining(demand));
    return remaining;
}

// The demands in use in the order a generator reads them: the job's sorted order, or by length.
QList<XOptimizeDemandEntity*> DemandOrder(const XOptimizeEntity* job, bool byLength)
{
    QList<XOptimizeDemandEntity*> demands;
    job->GetDemandListByNotDel(demands);
    if (byLength)
        std::stable_sort(demands.begin(), demands.end(),
                         [](const XOptimizeDemandEntity* a, const XOptimizeDemandEntity* b) { return a->GetLength() > b->GetLength(); });
    return demands;
}

// Pieces placed by a list: amount × pieces of every pattern with an amount.
qint64 PiecesOf(const QList<XOptimizeResultEntity*>& results)
{
    qint64 pieces = 0;
    for (const XOptimizeResultEntity* result : results)
        pieces += qint64(qMax(0, result->GetAmound())) * result->GetNum();
    return pieces;
}

// A signature of a bar's pieces: identical bars have identical signatures.
QString SignatureOf(const XOptimizeResultEntity* result)
{
    QString signature;
    for (const XOptimizeSawingEntity* sawing : result->GetSawingList())
        signature += sawing->GetDemandId() + (sawing->GetIsOverturn() ? QLatin1Char('~') : QLatin1Char('|'));
    return signature;
}

bool IsSquare(double angle) { return angle == 90.0; }

// Square pieces on a square bar: placement is plain length arithmetic (no tip, no turning), so a
// pattern can be searched on numbers and laid out once at the end.
bool IsSquareJob(const QList<XOptimizeDemandEntity*>& demands, const XOptimizeOddmentsEntity* oddments)
{
    if (oddments && (!IsSquare(oddments->GetBeginAngle()) || !IsSquare(oddments->GetEndAngle())))
        return false;
    return std::all_of(demands.cbegin(), demands.cend(),
                       [](const XOptimizeDemandEntity* d) { return IsSquare(d->GetBeginAngle()) && IsSquare(d->GetEndAngle()); });
}

// Lays the planned pieces onto the pattern by the entities' own placement; false when the placement
// does not realise the plan.
bool Realise(XOptimizeResultEntity* pattern, const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& plan)
{
    int i = 0;
    while (i < plan.size()) {
        int j = i;
        while (j < plan.size() && plan.at(j) == plan.at(i))
            ++j;
        const XOptimizeDemandEntity* demand = demands.at(plan.at(i));
        QVector<QVector2D> rest;
        QVector<QVector2D> outline;
        pattern->GetOddmentsPolylineVector(rest);
        demand->GetPolylineVector(outline, 0, false);
        QVector<QVector2D> turned = outline;
        QList<XOptimizeSawingEntity*> placed;
        pattern->RecursionSawing(demand, outline, turned, rest, j - i, placed);
        pattern->AppendSawingList(placed);
        if (placed.size() != j - i)
            return false;
        i = j;
    }
    return true;
}

// Marks the check failed and appends text 785 and ":" with what is out of range, entries joined by "<-".
void AppendOutOfRange(XInfo& info, const QString& what)
{
    info.SetIsFunResult(false);
    if (!info.GetIsEmpty())
        info.Append(QStringLiteral("<-"));
    info.Append(785);
    info.Append(QStringLiteral(":") + what);
}

} // namespace

XLineOptimize::XLineOptimize() : QObject(nullptr) {}

void XLineOptimize::OnSetProgress(int iSetp)
{
    X_LOG_DEBUG << iSetp;
}

void XLineOptimize::Begin(XOptimizeEntity* pOptimizeEntity)
{
    Begin(pOptimizeEntity, nullptr, nullptr);
}

void XLineOptimize::Step(int percent, XLanguageContentType text)
{
    // Each report becomes a queued event for the GUI thread: a percentage is reported once (many
    // stock lengths advance the progress by less than one per length).
    if (percent != reported_) {
        reported_ = percent;
        emit SendProgressOf(percent);
    }
    if (text) {
        XInfo info(text);
        emit SendCommandMsg(info.GetInfo());
    }
}

void XLineOptimize::CheckCancel() const
{
    if (cancel_ && cancel_->load())
        throw XCancelled();
}

bool XLineOptimize::Begin(XOptimizeEntity* job, const std::atomic_bool* cancel, XInfo* outcome)
{
    if (!job) {
        X_LOG_INFO << QStringLiteral("XLineOptimize::Begin参数pOptimizeEntity为空");
        return false;
    }
    cancel_ = cancel;
    reported_ = -1;
    const int originalLength = job->GetSourceMaterialLength();
    Step(1, 10003);
    X_LOG_DEBUG << QStringLiteral("需求数量：") + job->GetDemandStr();
    X_LOG_DEBUG << QStringLiteral("分析优化等级");
    Step(2, 10004);
    XInfo info;
    if (!AnalysisOptimizeLevel(job, info)) {
        Step(100);
        emit SendCommandMsg(info.GetInfo());
        emit SendOptimizeComplete();
        if (outcome)
            *outcome = info;
        return false;
    }

    XResultList oddmentsResults;
    XSeries best;
    int bestLength = originalLength;
    try {
        X_LOG_DEBUG << QStringLiteral("料头优化");
        Step(3, 10005);
        if (job->GetIsOdd() && job->GetOddmentsAmound() > 0) {
            OddmentsOptimize(job, oddmentsResults);
            job->ClearOAmound();
        }
        Step(5, 10006);
        QList<int> candidates;
        if (job->GetIsElongate()) {
            candidates.append(job->GetMinElongate());
            if (job->GetAcceptOddmentsLength() > 0) {
                const int h = (job->GetMaxElongate() - job->GetMinElongate()) / job->GetAcceptOddmentsLength();
                for (int i = 1; i <= h - 1; ++i)
                    candidates.append(job->GetMinElongate() + i * job->GetAcceptOddmentsLength());
            }
            candidates.append(job->GetMaxElongate());
        } else {
            candidates.append(job->GetSourceMaterialLength());
        }
        X_LOG_DEBUG << QStringLiteral("源料优化");

        // The stock lengths are searched as one after another would search them: the first with the
        // placed counts the job came with, the others with none. Run by a pool that has idle
        // workers, those may take lengths too: each on a copy of the job as it is now (the job
        // itself changes while this thread searches its own lengths on it). Progress goes out in
        // the lengths' order.
        const float s = 0.2f * (90.0f / float(candidates.size()));
        float p = 5.0f;
        std::vector<XSeries> searched(size_t(candidates.size()));
        const std::unique_ptr<const XOptimizeEntity> original(XThreadPool::GetCanShare() ? new XOptimizeEntity(*job) : nullptr);
        const QThread* own = QThread::currentThread();
        const auto search = [&](int index) {
            std::unique_ptr<XOptimizeEntity> copy;
            XOptimizeEntity* target = job;
            if (QThread::currentThread() != own) {
                copy.reset(new XOptimizeEntity(*original));
                target = copy.get();
            }
            if (index > 0)
                target->ClearOAmound();
            target->SetSourceMaterialLength(candidates.at(index));
            XSeries series = SearchLength(target, oddmentsResults, candidates.at(index), candidates.size());
            for (XOptimizeResultEntity* result : series.results)
                result->SetParent(job);
            searched[size_t(index)] = series;
        };
        const auto report = [&](int) {
            for (int k = 0; k < 3; ++k) {
                p += s;
                Step(int(p));
            }
        };
        try {
            if (original) {
                XThreadPool::RunShared(candidates.size(), search, report);
            } else {
                for (int index = 0; index < candidates.size(); ++index) {
                    search(index);
                    report(index);
                }
            }
        } catch (...) {
            for (XSeries& series : searched)
                DeleteAll(series.results);
            throw;
        }
        bool first = true;
        for (int index = 0; index < candidates.size(); ++index) {
            const int candidate = candidates.at(index);
            XSeries& chosen = searched[size_t(index)];
            if (first || chosen.pieces > best.pieces || (chosen.pieces == best.pieces && chosen.rate > best.rate)) {
                DeleteAll(best.results);
                best = chosen;
                bestLength = candidate;
                first = false;
            } else {
                DeleteAll(chosen.results);
            }
        }
    } catch (const XCancelled&) {
        job->ClearOAmound();
        DeleteAll(oddmentsResults);
        DeleteAll(best.results);
        job->SetSourceMaterialLength(originalLength);
        XInfo cancelled(QStringLiteral("优化已取消"));
        cancelled.SetIsFunResult(false);
        if (outcome)
            *outcome = cancelled;
        Step(100);
        emit SendCommandMsg(cancelled.GetInfo());
        emit SendOptimizeComplete();
        return false;
    }

    job->SetSourceMaterialLength(bestLength);
    X_LOG_DEBUG << QStringLiteral("优化完成");
    XResultList results = oddmentsResults + best.results;
    for (XOptimizeResultEntity* result : results)
        result->SetParent(job);
    job->SetResultList(results);
    XInfo shortfall;
    const bool whole = CheckShortfall(job, results, shortfall);
    Step(100);
    emit SendCommandMsg(whole ? XInfo(10007).GetInfo() : shortfall.GetInfo());
    emit SendOptimizeComplete();
    if (outcome)
        *outcome = whole ? XInfo(10007) : shortfall;
    return whole;
}

XLineOptimize::XSeries XLineOptimize::SearchLength(XOptimizeEntity* job, const XResultList& oddmentsResults, int candidate,
                                                   int candidateCount)
{
    XDemandList lookup;
    job->GetDemandListByNotDel(lookup);
    // A cancelled search ends by an exception: the lists held here go with it.
    XSeries direct;
    XSeries scaled;
    XSeries chosen;
    try {
        return SearchLength(job, lookup, oddmentsResults, candidate, candidateCount, direct, scaled, chosen);
    } catch (...) {
        DeleteAll(direct.results);
        DeleteAll(scaled.results);
        DeleteAll(chosen.results);
        throw;
    }
}

XLineOptimize::XSeries XLineOptimize::SearchLength(XOptimizeEntity* job, const XDemandList& lookup,
                                                   const XResultList& oddmentsResults, int candidate, int candidateCount,
                                                   XSeries& direct, XSeries& scaled, XSeries& chosen)
{
    // Every series on the stock bar of this length lays its pieces through one cache.
    XBarCache stock(job, nullptr);
    job->AddOAmound(oddmentsResults);
    direct.results = GetSeries(job, XGenerator{false, job->GetAcceptOddmentsLength()}, &stock);
    job->ClearOAmound();
    const bool hasScaled = GetScaledResultList(job, oddmentsResults, scaled.results);
    Rate(job, lookup, direct);
    if (hasScaled)
        Rate(job, lookup, scaled);
    // More pieces placed first, then the rate; ties go to the scaled list.
    if (!hasScaled || direct.pieces > scaled.pieces || (direct.pieces == scaled.pieces && direct.rate > scaled.rate)) {
        chosen = direct;
        DeleteAll(scaled.results);
    } else {
        chosen = scaled;
        DeleteAll(direct.results);
    }
    direct = XSeries();
    scaled = XSeries();

    // Further lists on the same remaining demand replace the chosen one only by more pieces
    // placed or, as many, fewer bars.
    const auto consider = [&](XResultList results) {
        XSeries other;
        other.results = results;
        Rate(job, lookup, other);
        if (other.pieces > chosen.pieces || (other.pieces == chosen.pieces && other.bars < chosen.bars)) {
            DeleteAll(chosen.results);
            chosen = other;
        } else {
            DeleteAll(other.results);
        }
    };
    // No list can use fewer bars than the remaining length over the bar length: a chosen list
    // that places every piece on that many bars is kept without trying others.
    job->AddOAmound(oddmentsResults);
    qint64 openPieces = 0;
    qint64 openLength = 0;
    QVector<int> openWeights;
    for (const XOptimizeDemandEntity* demand : lookup) {
        openPieces += qMax(0, Remaining(demand));
        openLength += qint64(qMax(0, Remaining(demand))) * (demand->GetLength() + job->GetKerfWidth());
        if (demand->GetLength() <= candidate)
            openWeights.insert(openWeights.size(), qMax(0, Remaining(demand)), demand->GetLength() + job->GetKerfWidth());
    }
    job->ClearOAmound();
    const qint64 barRoom = qint64(candidate) + job->GetKerfWidth();
    // Square pieces need at least the bars of the bound L2; others at least their length.
    const qint64 barBound = barRoom <= 0 ? 0
        : IsSquareJob(lookup, nullptr) ? XLowerBound::L2(openWeights, int(barRoom))
                                       : (openLength + barRoom - 1) / barRoom;
    const auto atBound = [&] { return barRoom > 0 && chosen.pieces == openPieces && chosen.bars <= barBound; };
    // Square jobs: the search of whole bars comes first and mostly ends at the bound. Where
    // it does not, more budget rarely finds a bar more, and the further series of patterns
    // seldom beat it either, at several times its time: they run for other jobs only. The
    // budget is shared by the candidate lengths: up to 8 lengths each has its share, up to 16 an
    // eighth, more lengths share twice the budget (a thousand lengths had 125 budgets). The further
    // lists go through all the pieces more than once: a length whose share does not pay for one pass
    // keeps the two series' list (a thousand lengths of a hundred thousand pieces took seconds in
    // setting the lists up alone). Up to 16 lengths every job within the bounds has the lists.
    const qint64 share = candidateCount <= 16 ? COMPLETION_BUDGET / std::min(candidateCount, 8)
                                              : 2 * COMPLETION_BUDGET / candidateCount;
    const bool further = improve_ && share >= openPieces * XExactFill::PIECE_WORDS;
    bool searchedBars = false;
    if (further && !atBound()) {
        job->AddOAmound(oddmentsResults);
        XResultList searched = GetCompletionResultList(job, share);
        job->ClearOAmound();
        searchedBars = !searched.isEmpty();
        consider(searched);
    }
    const int q = job->GetAcceptOddmentsLength();
    const QList<XGenerator> variants{{false, q / 2}, {false, 0}, {true, q}, {true, q / 2}, {true, 0}};
    // A further series replaces a chosen list that places every piece only by fewer bars. Where no
    // list can lay the pieces in less than their lengths (HasLengthBound), a series whose bars so far
    // and the bound of what it leaves come to the chosen list's bars cannot do that: it is dropped
    // there, unfinished, as its whole would have been.
    const bool lengthBound = HasLengthBound(job, lookup, candidate);
    for (const XGenerator& variant : further && !searchedBars ? variants : QList<XGenerator>()) {
        if (atBound())
            break;
        job->AddOAmound(oddmentsResults);
        bool dropped = false;
        XResultList results = GetSeries(job, variant, &stock, lengthBound && chosen.pieces == openPieces ? chosen.bars : 0, &dropped);
        job->ClearOAmound();
        if (dropped)
            DeleteAll(results);
        else
            consider(results);
    }
    if (further && !searchedBars && !atBound()) {
        job->AddOAmound(oddmentsResults);
        XResultList firstFit = GetFirstFitResultList(job);
        job->ClearOAmound();
        consider(firstFit);
        job->AddOAmound(oddmentsResults);
        XResultList bestFill = GetBestFillResultList(job);
        job->ClearOAmound();
        consider(bestFill);
    }

    XSeries found = chosen;
    chosen = XSeries();
    return found;
}

bool XLineOptimize::HasLengthBound(const XOptimizeEntity* job, const XDemandList& demands, int barLength)
{
    // Unturned, a piece's lower edge is its length; pieces lie apart in their bar, the kerf line of
    // one left of the next piece's lower end, so that on the lower edge of a bar each piece takes its
    // length and a kerf, the last one its length: at most the bar length and a kerf in all, less than
    // one millimetre of rounding and tolerance aside, which lengths in millimetres cannot use. With a
    // tip the pieces may reach beyond the bar, and turned ones lie in each other's cut: neither holds.
    if (job->GetIsOverturn() || job->GetIgnoreTip() != 0 || job->GetKerfWidth() < 0 || barLength <= 0
        || !(job->GetLineWidth() > 0))
        return false;
    // The places are single-precision: each piece may lose a few units of the last place of the bar's
    // length, which together with the tolerance of 0.01 stay under half a millimetre while a bar holds
    // fewer than `most` pieces.
    const qint64 room = qint64(barLength) + job->GetKerfWidth();
    const double unit = double(std::nextafter(float(room), std::numeric_limits<float>::infinity())) - double(float(room));
    const qint64 most = qint64(0.45 / (8.0 * unit));
    return std::all_of(demands.cbegin(), demands.cend(), [&](const XOptimizeDemandEntity* demand) {
        return Remaining(demand) <= 0
            || (demand->GetLength() > 0 && room / (qint64(demand->GetLength()) + job->GetKerfWidth()) < most);
    });
}

bool XLineOptimize::CheckBounds(const XOptimizeEntity* job, XInfo& info)
{
    info.SetIsFunResult(true);
    const auto fail = [&info](const QString& what) { AppendOutOfRange(info, what); };
    const int maxLength = XOptimizeEntity::MAX_LENGTH;
    const auto outside = [](qint64 value, qint64 low, qint64 high) { return value < low || value > high; };
    // A negative kerf lets a piece and its kerf come to nothing, which breaks the level rule and
    // the placement; lengths and amounts beyond the bounds overflow the sums and the lists of pieces.
    const QString lengths = QStringLiteral("（长度应在1至%1之间）").arg(maxLength);
    const QString amounts = QStringLiteral("（数量应在0至%1之间）").arg(XOptimizeEntity::MAX_AMOUNT);
    const QList<std::pair<QString, qint64>> settings{
        {QStringLiteral("源料长度"), job->GetIsElongate() ? 1 : job->GetSourceMaterialLength()},
        {QStringLiteral("最小源料长度"), job->GetIsElongate() ? job->GetMinElongate() : 1},
        {QStringLiteral("最大源料长度"), job->GetIsElongate() ? job->GetMaxElongate() : 1}};
    for (const auto& setting : settings)
        if (outside(setting.second, 1, maxLength))
            fail(setting.first + QStringLiteral("：") + QString::number(setting.second) + lengths);
    const QList<std::pair<QString, qint64>> allowances{{XInfo(66).GetInfo(), job->GetKerfWidth()},
                                                       {QStringLiteral("可接受料头长度"), job->GetAcceptOddmentsLength()},
                                                       {QStringLiteral("忽略料尖"), job->GetIgnoreTip()}};
    for (const auto& allowance : allowances)
        if (outside(allowance.second, 0, maxLength))
            fail(allowance.first + QStringLiteral("：") + QString::number(allowance.second)
                 + QStringLiteral("（应在0至%1之间）").arg(maxLength));
    if (job->GetIsElongate() && job->GetAcceptOddmentsLength() > 0
        && qint64(job->GetMaxElongate()) - job->GetMinElongate() > qint64(job->GetAcceptOddmentsLength()) * XOptimizeEntity::MAX_STOCK_LENGTHS)
        fail(QStringLiteral("源料长度范围%1至%2按%3分档超过%4档")
                 .arg(job->GetMinElongate())
                 .arg(job->GetMaxElongate())
                 .arg(job->GetAcceptOddmentsLength())
                 .arg(XOptimizeEntity::MAX_STOCK_LENGTHS));
    XDemandList demands;
    job->GetDemandListByNotDel(demands);
    qint64 pieces = 0;
    qint64 total = 0; // one run's total length is held within int
    for (XOptimizeDemandEntity* demand : demands) {
        if (outside(demand->GetLength(), 1, maxLength))
            fail(demand->ToString() + lengths);
        if (outside(demand->GetAmound(), 0, XOptimizeEntity::MAX_AMOUNT))
            fail(demand->ToString() + amounts);
        pieces += qMax(0, demand->GetAmound());
        total += qint64(qMax(0, demand->GetLength())) * qMax(0, demand->GetAmound());
    }
    if (pieces > XOptimizeEntity::MAX_PIECES)
        fail(QStringLiteral("下料需求共%1件（一次优化至多%2件）").arg(pieces).arg(XOptimizeEntity::MAX_PIECES));
    else if (total > INT_MAX)
        fail(QStringLiteral("下料需求总长%1（一次优化至多%2）").arg(total).arg(INT_MAX));
    QList<XOptimizeOddmentsEntity*> oddments;
    job->GetOddmentsListByNotDel(oddments);
    for (const XOptimizeOddmentsEntity* oddment : oddments) {
        if (outside(oddment->GetLength(), 1, maxLength) || outside(oddment->GetAmound(), 0, XOptimizeEntity::MAX_AMOUNT))
            fail(QStringLiteral("料头") + QString::number(oddment->GetLength()) + QStringLiteral("*")
                 + QString::number(oddment->GetAmound()) + lengths + amounts);
    }
    return info.GetIsFunResult();
}

bool XLineOptimize::AnalysisOptimizeLevel(XOptimizeEntity* job, XInfo& info)
{
    // Values beyond what a job can hold stop the run before any sum or list is built from them.
    if (!CheckBounds(job, info))
        return false;
    info.SetIsFunResult(true);
    const int averLength = job->GetDemandAverLength();
    const int averAmound = job->GetDemandAverAmound();
    const int s = job->GetSourceMaterialLength();
    const int k = job->GetKerfWidth();
    const int q = job->GetAcceptOddmentsLength();
    const int t = job->GetIgnoreTip();
    XDemandList demands;
    job->GetDemandListByNotDel(demands);
    if (demands.isEmpty()) {
        info.SetIsFunResult(false);
        info.Append(QStringLiteral("未查询到下料需求"));
        return false;
    }
    const auto fail = [&info](const QString& what) { AppendOutOfRange(info, what); };
    for (XOptimizeDemandEntity* demand : demands) {
        const bool tooLong = qint64(demand->GetLength()) > qint64(s) + 2LL * t;
        const bool tooSharp = demand->GetBeginAngle() > MAX_ANGLE || demand->GetEndAngle() > MAX_ANGLE;
        if (tooLong || tooSharp)
            fail(demand->ToString());
        const int divisor = demand->GetLength() + k;
        const int r = divisor > 0 ? s % divisor : s;
        XOptimizeLevel level = 16;
        if (r <= q)
            level = 1;
        else if (demand->GetLength() < averLength && demand->GetAmound() < averAmound)
            level = 2;
        else if (demand->GetLength() >= averLength && demand->GetAmound() < averAmound)
            level = 4;
        else if (demand->GetLength() < averLength)
            level = 8;
        demand->SetLevel(level);
    }
    job->SortDemand();
    return info.GetIsFunResult();
}

void XLineOptimize::OddmentsOptimize(XOptimizeEntity* job, XResultList& oddmentsResults)
{
    QList<XOptimizeOddmentsEntity*> oddments;
    job->GetOddmentsListByNotDel(oddments);
    for (XOptimizeOddmentsEntity* oddment : oddments) {
        if (oddment->GetOAmound() >= oddment->GetAmound())
            continue;
        XBarCache cache(job, oddment);
        do {
            CheckCancel();
            XOptimizeResultEntity* result = GetOptimizeResult(job, oddment, XGenerator{false, job->GetAcceptOddmentsLength()}, &cache);
            if (result->GetAmound() == -1) {
                delete result;
                break;
            }
            result->SetAmound(qMin(result->GetAmound(), oddment->GetAmound() - oddment->GetOAmound()));
            oddment->SetOAmound(oddment->GetOAmound() + result->GetAmound());
            job->AddOAmound(result);
            oddmentsResults.append(result);
        } while (oddment->GetOAmound() < oddment->GetAmound());
    }
}

XOptimizeResultEntity* XLineOptimize::GetOptimizeResult(XOptimizeEntity* job, XOptimizeOddmentsEntity* oddments,
                                                        const XGenerator& generator, XBarCache* cache)
{
    auto* best = new XOptimizeResultEntity(job, oddments);
    const XDemandList demands = DemandOrder(job, generator.byLength);
    const QVector<int> remaining = RemainingOf(demands);
    // The job's last open demand does not change while one pattern is searched.
    const XOptimizeDemandEntity* last = job->GetDemandByEnd();
    if (IsSquareJob(demands, oddments)) {
        const int lastOpen = last ? int(demands.indexOf(const_cast<XOptimizeDemandEntity*>(last))) : -1;
        const QVector<int> plan = XBarSearch::PlanByLength(demands, remaining, best->GetOddmentsLength(), job->GetKerfWidth(),
                                                           generator.stopLength, lastOpen, NODE_BUDGET);
        if (Realise(best, demands, plan))
            return Finish(job, best);
        delete best;
        best = new XOptimizeResultEntity(job, oddments);
    }
    std::unique_ptr<XBarCache> own;
    if (!cache) {
        own = std::make_unique<XBarCache>(job, oddments);
        cache = own.get();
    }
    const XBarSearch::XFound found = XBarSearch::OnOutlines(demands, remaining, *cache, best->GetOddmentsLength(),
                                                            generator.stopLength, last, NODE_BUDGET, cancel_);
    if (found.cancelled) {
        delete best;
        throw XCancelled();
    }
    if (found.improved) {
        QList<XOptimizeSawingEntity*> sawings;
        for (const XPiece& piece : found.pieces)
            sawings.append(best->NewSawing(piece.demand, piece.leftTo, piece.turned, piece.tipBegin, piece.tipEnd));
        best->AppendSawingList(sawings);
    }
    return Finish(job, best);
}

XOptimizeResultEntity* XLineOptimize::Finish(XOptimizeEntity* job, XOptimizeResultEntity* best)
{
    best->SortSawing();
    QMap<QString, int> counts;
    for (const XOptimizeSawingEntity* sawing : best->GetSawingList())
        ++counts[sawing->GetDemandId()];
    int amount = counts.isEmpty() ? -1 : INT_MAX;
    for (auto it = counts.cbegin(); it != counts.cend() && amount != -1; ++it) {
        const int remaining = job->GetDemandOAmound(it.key());
        amount = remaining < it.value() ? -1 : qMin(amount, remaining / it.value());
    }
    best->SetAmound(amount);
    return best;
}

XLineOptimize::XResultList XLineOptimize::GetSeries(XOptimizeEntity* job, const XGenerator& generator, XBarCache* cache,
                                                 qint64 ceiling, bool* dropped)
{
    XResultList results;
    XDemandList open;
    // Longest first, so that the bound below finds its weights sorted and need not sort them.
    if (ceiling > 0)
        open = DemandOrder(job, true);
    const int barRoom = job->GetSourceMaterialLength() + job->GetKerfWidth();
    qint64 bars = 0;
    try {
        for (;;) {
            CheckCancel();
            if (ceiling > 0) {
                QVector<int> weights;
                for (const XOptimizeDemandEntity* demand : qAsConst(open)) {
                    if (Remaining(demand) > 0 && demand->GetLength() + job->GetKerfWidth() <= barRoom)
                        weights.insert(weights.size(), Remaining(demand), demand->GetLength() + job->GetKerfWidth());
                }
                if (bars + XLowerBound::L2(weights, barRoom) >= ceiling) {
                    if (dropped)
                        *dropped = true;
                    break;
                }
            }
            XOptimizeResultEntity* result = GetOptimizeResult(job, nullptr, generator, cache);
            if (result->GetAmound() == -1) {
                delete result;
                break;
            }
            job->AddOAmound(result);
            results.append(result);
            bars += qMax(0, result->GetAmound());
        }
    } catch (const XCancelled&) {
        DeleteAll(results);
        throw;
    }
    return results;
}

bool XLineOptimize::GetScaledResultList(XOptimizeEntity* job, const XResultList& oddmentsResults, XResultList& output)
{
    // The copy covers what the offcut patterns leave: pieces cut from offcuts are not cut again.
    job->AddOAmound(oddmentsResults);
    XOptimizeEntity copy(*job);
    for (XOptimizeDemandEntity* demand : copy.GetDemandList()) {
        const XOptimizeDemandEntity* own = job->GetDemandById(demand->GetId());
        demand->SetAmound(own ? Remaining(own) : demand->GetAmound());
        demand->SetOAmound(0);
    }
    job->ClearOAmound();
    for (XOptimizeOddmentsEntity* oddment : copy.GetOddmentsList())
        oddment->SetOAmound(0);

    // The largest power of ten dividing every amount; amounts that are all 0 have none.
    const QList<XOptimizeDemandEntity*>& demands = copy.GetDemandList();
    const bool allZero = std::all_of(demands.cbegin(), demands.cend(), [](const XOptimizeDemandEntity* d) { return d->GetAmound() == 0; });
    int k = 0;
    while (!allZero && !demands.isEmpty()) {
        const bool divisible = std::all_of(demands.cbegin(), demands.cend(), [](const XOptimizeDemandEntity* d) { return d->GetAmound() % 10 == 0; });
        if (!divisible)
            break;
        for (XOptimizeDemandEntity* demand : demands)
            demand->SetAmound(demand->GetAmound() / 10);
        ++k;
    }
    if (k == 0)
        return false;
    XBarCache cache(&copy, nullptr);
    output = GetSeries(&copy, XGenerator{false, copy.GetAcceptOddmentsLength()}, &cache);
    const double factor = std::pow(10.0, k);
    for (XOptimizeResultEntity* result : output) {
        result->SetAmound(int(result->GetAmound() * factor));
        result->SetParent(job);
    }
    return true;
}

XLineOptimize::XResultList XLineOptimize::GetFirstFitResultList(XOptimizeEntity* job)
{
    XDemandList demands = DemandOrder(job, true);
    if (IsSquareJob(demands, nullptr)) {
        XResultList results;
        if (FirstFitByLength(job, demands, results))
            return results;
    }
    const QVector<int> remaining = RemainingOf(demands);
    std::vector<std::unique_ptr<XOptimizeResultEntity>> bars =
        XFirstFit::LayOnOutlines(job, demands, remaining, [this] { CheckCancel(); });
    // Identical bars become one pattern cut that many times.
    XResultList results;
    QHash<QString, XOptimizeResultEntity*> bySignature;
    for (auto& bar : bars) {
        const QString signature = SignatureOf(bar.get());
        if (XOptimizeResultEntity* same = bySignature.value(signature)) {
            same->SetAmound(same->GetAmound() + 1);
            continue;
        }
        XOptimizeResultEntity* result = bar.release();
        result->SortSawing();
        result->SetAmound(1);
        bySignature.insert(signature, result);
        results.append(result);
    }
    return results;
}

XLineOptimize::XResultList XLineOptimize::GetBestFillResultList(XOptimizeEntity* job)
{
    const XDemandList demands = DemandOrder(job, true);
    XResultList results;
    if (!IsSquareJob(demands, nullptr))
        return results;
    for (;;) {
        if (cancel_ && cancel_->load()) {
            DeleteAll(results);
            throw XCancelled();
        }
        const QVector<int> remaining = RemainingOf(demands);
        const QVector<int> plan = XBestFill::Plan(demands, remaining, job->GetSourceMaterialLength(), job->GetKerfWidth());
        if (plan.isEmpty())
            break;
        auto* result = new XOptimizeResultEntity(job, nullptr);
        if (!Realise(result, demands, plan)) {
            delete result;
            break;
        }
        Finish(job, result);
        if (result->GetAmound() < 1) {
            delete result;
            break;
        }
        job->AddOAmound(result);
        results.append(result);
    }
    return results;
}

bool XLineOptimize::FirstFitByLength(XOptimizeEntity* job, const XDemandList& demands, XResultList& results)
{
    const QVector<int> remaining = RemainingOf(demands);
    const QVector<QVector<int>> plans =
        XFirstFit::PlanByLength(demands, remaining, job->GetSourceMaterialLength(), job->GetKerfWidth());
    return RealisePlans(job, demands, plans, results);
}

bool XLineOptimize::RealisePlans(XOptimizeEntity* job, const XDemandList& demands, const QVector<QVector<int>>& plans,
                                 XResultList& results)
{
    // Identical bars become one pattern cut that many times, in the order they first occur.
    QMap<QVector<int>, int> counts;
    QList<QVector<int>> order;
    for (QVector<int> plan : plans) {
        std::sort(plan.begin(), plan.end());
        if (counts[plan]++ == 0)
            order.append(plan);
    }
    for (const QVector<int>& plan : order) {
        if (cancel_ && cancel_->load()) {
            DeleteAll(results);
            throw XCancelled();
        }
        auto* result = new XOptimizeResultEntity(job, nullptr);
        results.append(result);
        if (!Realise(result, demands, plan)) {
            DeleteAll(results);
            return false;
        }
        result->SortSawing();
        result->SetAmound(counts.value(plan));
    }
    return true;
}

XLineOptimize::XResultList XLineOptimize::GetCompletionResultList(XOptimizeEntity* job, qint64 budget)
{
    const XDemandList demands = DemandOrder(job, true);
    XResultList results;
    if (!IsSquareJob(demands, nullptr))
        return results;
    const int bar = job->GetSourceMaterialLength();
    const int kerf = job->GetKerfWidth();
    QVector<int> owner;
    QVector<int> weights;
    for (int i = 0; i < demands.size(); ++i) {
        if (demands.at(i)->GetLength() > bar)
            continue;
        for (int n = Remaining(demands.at(i)); n > 0; --n) {
            owner.append(i);
            weights.append(demands.at(i)->GetLength() + kerf);
        }
    }
    if (weights.isEmpty())
        return results;
    const QVector<QVector<int>> bins = XBinCompletion::Pack(weights, bar + kerf, budget, [this] { CheckCancel(); });
    QVector<QVector<int>> plans;
    for (const QVector<int>& bin : bins) {
        QVector<int> plan;
        for (int piece : bin)
            plan.append(owner.at(piece));
        plans.append(plan);
    }
    if (!RealisePlans(job, demands, plans, results))
        return XResultList();
    return results;
}

void XLineOptimize::Rate(XOptimizeEntity* job, const XDemandList& lookup, XSeries& series)
{
    QHash<QString, int> lengths;
    for (const XOptimizeDemandEntity* demand : lookup)
        lengths.insert(demand->GetId(), demand->GetLength() + job->GetKerfWidth());
    double numerator = 0.0;
    double denominator = 0.0;
    series.bars = 0;
    for (XOptimizeResultEntity* result : series.results) {
        result->SetParent(job);
        denominator += double(result->GetSourceMaterialSumLength());
        double sum = 0.0;
        for (const XOptimizeSawingEntity* sawing : result->GetSawingList())
            sum += lengths.value(sawing->GetDemandId());
        numerator += result->GetAmound() * sum;
        series.bars += qMax(0, result->GetAmound());
    }
    series.pieces = PiecesOf(series.results);
    series.rate = XGeometricTool::GetDoubleEqual(denominator, 0.0, 2) ? 0.0 : numerator / denominator * 100.0;
}

void XLineOptimize::DeleteAll(XResultList& list)
{
    qDeleteAll(list);
    list.clear();
}

bool XLineOptimize::CheckShortfall(XOptimizeEntity* job, const XResultList& results, XInfo& info)
{
    job->ClearOAmound();
    job->AddOAmound(results);
    XDemandList demands;
    job->GetDemandListByNotDel(demands);
    info.SetIsFunResult(true);
    for (XOptimizeDemandEntity* demand : demands) {
        if (demand->GetOAmound() >= demand->GetAmound())
            continue;
        info.SetIsFunResult(false);
        if (!info.GetIsEmpty())
            info.Append(QStringLiteral("<-"));
        info.Append(785);
        info.Append(QStringLiteral(":") + demand->ToString());
    }
    job->ClearOAmound();
    return info.GetIsFunResult();
}

} // namespace qav::core::optimize
