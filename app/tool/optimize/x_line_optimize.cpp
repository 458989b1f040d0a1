// The bar (one-dimensional) cutting optimiser of a bar optimisation job.
#include "tool/optimize/x_line_optimize.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QHash>
#include <QMap>
#include <algorithm>
#include <climits>
#include <cmath>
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

// The pattern search of the generator on lengths: the demand indices of the best bar found, in
// placement order. `lastOpen` is the index of the job's last open demand (-1 when none).
QVector<int> PlanByLength(const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& remaining, int bar, int kerf,
                          int stopLength, int lastOpen, int budget)
{
    QVector<int> work;
    QVector<int> best;
    qint64 used = 0;
    const auto restOf = [&] { return int(qMax<qint64>(0, bar - used)); };
    int bestLength = bar;
    int workLength = bar;
    int start = 0;
    int nodes = 0;
    for (;;) {
        for (int i = start; i < demands.size(); ++i) {
            if (remaining[i] < 1)
                continue;
            const int length = demands.at(i)->GetLength();
            int placed = 0;
            while (placed < remaining[i] && length <= bar - used) {
                used += length + kerf;
                work.append(i);
                ++placed;
            }
            if (placed > 0) {
                workLength = restOf();
                if (workLength <= stopLength)
                    break;
            }
        }
        if (workLength < bestLength) {
            best = work;
            bestLength = workLength;
        }
        if (bestLength <= stopLength || lastOpen < 0)
            break;
        const int m = work.size();
        if (m < 2 || (m == 2 && work.at(1) == lastOpen))
            break;
        if (++nodes > budget)
            break;
        const int removed = work.takeLast();
        used -= demands.at(removed)->GetLength() + kerf;
        start = removed + 1;
        workLength = restOf();
    }
    return best;
}

// One bar filled to the greatest length the remaining pieces allow: a subset sum of the pieces'
// lengths plus kerf within the bar plus one kerf, on bit sets (one per piece group, for the way back).
QVector<int> PlanBestFill(const QList<XOptimizeDemandEntity*>& demands, const QVector<int>& remaining, int bar, int kerf)
{
    const int capacity = bar + kerf;
    if (capacity <= 0)
        return {};
    struct XItem
    {
        int demand;
        int copies;
        int weight;
    };
    std::vector<XItem> items;
    for (int i = 0; i < demands.size(); ++i) {
        const int weight = demands.at(i)->GetLength() + kerf;
        if (weight <= 0 || weight > capacity)
            continue;
        int bound = qMin(remaining[i], capacity / weight);
        for (int c = 1; bound > 0; c *= 2) {
            const int take = qMin(c, bound);
            items.push_back({i, take, take * weight});
            bound -= take;
        }
    }
    const int words = capacity / 64 + 1;
    std::vector<std::vector<quint64>> reach(items.size() + 1, std::vector<quint64>(size_t(words), 0));
    reach[0][0] = 1;
    const auto has = [](const std::vector<quint64>& bits, int n) { return (bits[size_t(n / 64)] >> (n % 64)) & 1u; };
    for (size_t j = 0; j < items.size(); ++j) {
        const std::vector<quint64>& from = reach[j];
        std::vector<quint64>& to = reach[j + 1];
        const int q = items[j].weight / 64;
        const int r = items[j].weight % 64;
        for (int i = words - 1; i >= 0; --i) {
            quint64 shifted = 0;
            if (i - q >= 0)
                shifted = from[size_t(i - q)] << r;
            if (r && i - q - 1 >= 0)
                shifted |= from[size_t(i - q - 1)] >> (64 - r);
            to[size_t(i)] = from[size_t(i)] | shifted;
        }
        const int extra = (words * 64) - (capacity + 1);
        if (extra > 0)
            to[size_t(words - 1)] &= ~quint64(0) >> extra;
    }
    int best = capacity;
    while (best > 0 && !has(reach[items.size()], best))
        --best;
    QVector<int> counts(demands.size(), 0);
    for (size_t j = items.size(); j-- > 0 && best > 0;) {
        if (!has(reach[j], best)) {
            counts[items[j].demand] += items[j].copies;
            best -= items[j].weight;
        }
    }
    QVector<int> plan;
    for (int i = 0; i < counts.size(); ++i)
        plan.insert(plan.size(), counts[i], i);
    return plan;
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
    emit SendProgressOf(percent);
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
        XDemandList lookup;
        job->GetDemandListByNotDel(lookup);
        X_LOG_DEBUG << QStringLiteral("源料优化");

        const float s = 0.2f * (90.0f / float(candidates.size()));
        float p = 5.0f;
        bool first = true;
        for (int candidate : candidates) {
            job->SetSourceMaterialLength(candidate);
            p += s;
            Step(int(p));
            job->AddOAmound(oddmentsResults);
            XSeries direct;
            direct.results = GetSeries(job, XGenerator{false, job->GetAcceptOddmentsLength()});
            job->ClearOAmound();
            p += s;
            Step(int(p));
            XSeries scaled;
            const bool hasScaled = GetScaledResultList(job, oddmentsResults, scaled.results);
            Rate(job, lookup, direct);
            if (hasScaled)
                Rate(job, lookup, scaled);
            p += s;
            Step(int(p));
            // More pieces placed first, then the rate; ties go to the scaled list.
            XSeries chosen;
            if (!hasScaled || direct.pieces > scaled.pieces || (direct.pieces == scaled.pieces && direct.rate > scaled.rate)) {
                chosen = direct;
                DeleteAll(scaled.results);
            } else {
                chosen = scaled;
                DeleteAll(direct.results);
            }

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
            for (const XOptimizeDemandEntity* demand : lookup) {
                openPieces += qMax(0, Remaining(demand));
                openLength += qint64(qMax(0, Remaining(demand))) * (demand->GetLength() + job->GetKerfWidth());
            }
            job->ClearOAmound();
            const qint64 barRoom = qint64(candidate) + job->GetKerfWidth();
            const bool atBound = barRoom > 0 && chosen.pieces == openPieces && chosen.bars <= (openLength + barRoom - 1) / barRoom;
            const int q = job->GetAcceptOddmentsLength();
            const QList<XGenerator> variants{{false, q / 2}, {false, 0}, {true, q}, {true, q / 2}, {true, 0}};
            for (const XGenerator& variant : improve_ && !atBound ? variants : QList<XGenerator>()) {
                job->AddOAmound(oddmentsResults);
                XResultList results = GetSeries(job, variant);
                job->ClearOAmound();
                consider(results);
            }
            if (improve_ && !atBound) {
                job->AddOAmound(oddmentsResults);
                XResultList firstFit = GetFirstFitResultList(job);
                job->ClearOAmound();
                consider(firstFit);
                job->AddOAmound(oddmentsResults);
                XResultList bestFill = GetBestFillResultList(job);
                job->ClearOAmound();
                consider(bestFill);
            }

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

bool XLineOptimize::AnalysisOptimizeLevel(XOptimizeEntity* job, XInfo& info)
{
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
    const auto fail = [&info](const QString& what) {
        info.SetIsFunResult(false);
        if (!info.GetIsEmpty())
            info.Append(QStringLiteral("<-"));
        info.Append(785);
        info.Append(QStringLiteral(":") + what);
    };
    // A negative kerf lets a piece and its kerf come to nothing, which breaks the level rule and
    // the placement.
    if (k < 0)
        fail(XInfo(66).GetInfo() + QStringLiteral("：") + QString::number(k));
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
        do {
            CheckCancel();
            XOptimizeResultEntity* result = GetOptimizeResult(job, oddment, XGenerator{false, job->GetAcceptOddmentsLength()});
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
                                                        const XGenerator& generator)
{
    auto* best = new XOptimizeResultEntity(job, oddments);
    const XDemandList demands = DemandOrder(job, generator.byLength);
    if (IsSquareJob(demands, oddments)) {
        QVector<int> remaining;
        for (const XOptimizeDemandEntity* demand : demands)
            remaining.append(Remaining(demand));
        const XOptimizeDemandEntity* last = job->GetDemandByEnd();
        const int lastOpen = last ? int(demands.indexOf(const_cast<XOptimizeDemandEntity*>(last))) : -1;
        const QVector<int> plan = PlanByLength(demands, remaining, best->GetOddmentsLength(), job->GetKerfWidth(), generator.stopLength,
                                               lastOpen, NODE_BUDGET);
        if (Realise(best, demands, plan))
            return Finish(job, best);
        delete best;
        best = new XOptimizeResultEntity(job, oddments);
    }
    std::unique_ptr<XOptimizeResultEntity> work(new XOptimizeResultEntity(job, oddments));
    work->SetId(best->GetId());
    const bool overturn = job->GetIsOverturn();
    int bestLength = best->GetOddmentsLength();
    int workLength = bestLength;
    int start = 0;
    int nodes = 0;
    for (;;) {
        for (int i = start; i < demands.size(); ++i) {
            XOptimizeDemandEntity* demand = demands.at(i);
            const int remaining = Remaining(demand);
            if (remaining < 1)
                continue;
            QVector<QVector2D> rest;
            QVector<QVector2D> outline;
            QVector<QVector2D> turned;
            work->GetOddmentsPolylineVector(rest);
            demand->GetPolylineVector(outline, 0, false);
            if (overturn)
                demand->GetPolylineVector(turned, 0, true);
            else
                turned = outline;
            QList<XOptimizeSawingEntity*> placed;
            work->RecursionSawing(demand, outline, turned, rest, remaining, placed);
            if (!placed.isEmpty()) {
                work->AppendSawingList(placed);
                workLength = work->GetOddmentsLength();
                if (workLength <= generator.stopLength)
                    break;
            }
        }
        if (workLength < bestLength) {
            delete best;
            best = work->Clone();
            bestLength = workLength;
        }
        if (bestLength <= generator.stopLength)
            break;
        const XOptimizeDemandEntity* last = job->GetDemandByEnd();
        if (!last)
            break;
        const int m = work->GetNum();
        if (m < 2 || (m == 2 && work->GetSawingByIndex(2)->GetDemandId() == last->GetId()))
            break;
        if (++nodes > NODE_BUDGET)
            break;
        // A search on outlines can take long: a cancelled run stops within it, not after it.
        if (cancel_ && cancel_->load()) {
            delete best;
            throw XCancelled();
        }
        std::unique_ptr<XOptimizeSawingEntity> removed(work->DelEnd());
        start = demands.size();
        for (int i = 0; i < demands.size(); ++i) {
            if (demands.at(i)->GetId() == removed->GetDemandId()) {
                start = i + 1;
                break;
            }
        }
        workLength = work->GetOddmentsLength();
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

XLineOptimize::XResultList XLineOptimize::GetSeries(XOptimizeEntity* job, const XGenerator& generator)
{
    XResultList results;
    try {
        for (;;) {
            CheckCancel();
            XOptimizeResultEntity* result = GetOptimizeResult(job, nullptr, generator);
            if (result->GetAmound() == -1) {
                delete result;
                break;
            }
            job->AddOAmound(result);
            results.append(result);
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
    output = GetSeries(&copy, XGenerator{false, copy.GetAcceptOddmentsLength()});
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
    const bool overturn = job->GetIsOverturn();
    std::vector<std::unique_ptr<XOptimizeResultEntity>> bars;
    std::vector<QVector<QVector2D>> rests;
    for (XOptimizeDemandEntity* demand : demands) {
        QVector<QVector2D> outline;
        QVector<QVector2D> turned;
        demand->GetPolylineVector(outline, 0, false);
        if (overturn)
            demand->GetPolylineVector(turned, 0, true);
        else
            turned = outline;
        for (int n = Remaining(demand); n > 0; --n) {
            CheckCancel();
            bool placed = false;
            for (size_t b = 0; b < bars.size() && !placed; ++b) {
                QList<XOptimizeSawingEntity*> pieces;
                bars[b]->RecursionSawing(demand, outline, turned, rests[b], 1, pieces);
                if (!pieces.isEmpty()) {
                    bars[b]->AppendSawingList(pieces);
                    placed = true;
                }
            }
            if (placed)
                continue;
            auto bar = std::make_unique<XOptimizeResultEntity>(job, nullptr);
            QVector<QVector2D> rest;
            bar->GetOddmentsPolylineVector(rest);
            QList<XOptimizeSawingEntity*> pieces;
            bar->RecursionSawing(demand, outline, turned, rest, 1, pieces);
            if (pieces.isEmpty())
                break; // this demand fits no new bar: its pieces stay unplaced
            bar->AppendSawingList(pieces);
            bars.push_back(std::move(bar));
            rests.push_back(rest);
        }
    }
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
        CheckCancel();
        QVector<int> remaining;
        for (const XOptimizeDemandEntity* demand : demands)
            remaining.append(Remaining(demand));
        const QVector<int> plan = PlanBestFill(demands, remaining, job->GetSourceMaterialLength(), job->GetKerfWidth());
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
    const int bar = job->GetSourceMaterialLength();
    const int kerf = job->GetKerfWidth();
    QVector<qint64> used;
    QVector<QVector<int>> plans;
    for (int i = 0; i < demands.size(); ++i) {
        const int length = demands.at(i)->GetLength();
        if (length > bar)
            continue;
        for (int n = Remaining(demands.at(i)); n > 0; --n) {
            int b = 0;
            while (b < used.size() && length > bar - used[b])
                ++b;
            if (b == used.size()) {
                used.append(0);
                plans.append(QVector<int>());
            }
            used[b] += length + kerf;
            plans[b].append(i);
        }
    }
    QMap<QVector<int>, int> counts;
    QList<QVector<int>> order;
    for (const QVector<int>& plan : plans) {
        if (counts[plan]++ == 0)
            order.append(plan);
    }
    for (const QVector<int>& plan : order) {
        CheckCancel();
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
