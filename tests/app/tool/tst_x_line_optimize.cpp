// Tests of the bar cutting optimiser: the fixed table of runs, the demand check, the mended faults
// (zero amounts, negative kerf, overproduction from offcuts, silent shortfall, unbounded search,
// cancel, jobs at the edges of the accepted bounds), jobs that need fewer bars than first-fit decreasing gives, seeded angled jobs whose patterns
// are recorded, and seeded random jobs checked
// against first-fit decreasing.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "thread/optimize/x_optimize_runnable.h"
#include "tool/optimize/x_line_optimize.h"
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>

using qav::core::XInfo;
using qav::core::optimize::XLineOptimize;
using namespace qav::entity::produce;

namespace {

struct XDemand
{
    int length;
    int amount;
    double begin = 90;
    double end = 90;
};

std::unique_ptr<XOptimizeEntity> makeJob(const QList<XDemand>& demands, int stock = 6000, int kerf = 4, int accept = 200)
{
    auto job = std::make_unique<XOptimizeEntity>(QStringLiteral("e1"), QStringLiteral("job"), stock, kerf, accept, false, true);
    for (const XDemand& d : demands)
        job->AppendDemand(new XOptimizeDemandEntity(job->GetId(), d.length, d.amount, d.begin, d.end));
    return job;
}

// "n×(a|b|c)" per pattern in result order.
QStringList patterns(const XOptimizeEntity& job)
{
    QStringList out;
    for (XOptimizeResultEntity* result : job.GetResultList()) {
        QStringList pieces;
        for (XOptimizeSawingEntity* sawing : result->GetSawingList())
            pieces.append(QString::number(job.GetDemandById(sawing->GetDemandId())->GetLength()));
        out.append(QStringLiteral("%1×(%2)").arg(result->GetAmound()).arg(pieces.join(QLatin1Char('|'))));
    }
    return out;
}

// Pieces cut per demand id over the job's results.
QMap<QString, int> cutCounts(const XOptimizeEntity& job)
{
    QMap<QString, int> counts;
    for (XOptimizeResultEntity* result : job.GetResultList()) {
        for (XOptimizeSawingEntity* sawing : result->GetSawingList())
            counts[sawing->GetDemandId()] += result->GetAmound();
    }
    return counts;
}

// First-fit decreasing by length arithmetic (90°, no tip): the number of bars.
int firstFitBars(const QList<XDemand>& demands, int stock, int kerf)
{
    QList<int> pieces;
    for (const XDemand& d : demands)
        for (int i = 0; i < d.amount; ++i)
            pieces.append(d.length);
    std::sort(pieces.begin(), pieces.end(), std::greater<int>());
    QList<int> free;
    for (int piece : pieces) {
        bool placed = false;
        for (int& room : free) {
            if (piece <= room) {
                room -= piece + kerf;
                placed = true;
                break;
            }
        }
        if (!placed)
            free.append(stock - piece - kerf);
    }
    return free.size();
}

struct XRun
{
    QList<int> progress;
    QStringList messages;
    int completions = 0;
    bool outcome = false;
    QString info;
};

XRun run(XOptimizeEntity* job, const std::atomic_bool* cancel = nullptr)
{
    XLineOptimize optimize;
    XRun result;
    QObject::connect(&optimize, &XLineOptimize::SendProgressOf, [&](int p) { result.progress.append(p); });
    QObject::connect(&optimize, &XLineOptimize::SendCommandMsg, [&](const QString& m) { result.messages.append(m); });
    QObject::connect(&optimize, &XLineOptimize::SendOptimizeComplete, [&] { ++result.completions; });
    XInfo info;
    result.outcome = optimize.Begin(job, cancel, &info);
    result.info = info.GetInfo();
    return result;
}

// Demands of a seeded random job: `types` lengths of 300-2599 mm, 1 to maxAmount - 1 pieces each,
// cut square or, where `angled`, at random at 45 degrees.
QList<XDemand> randomDemands(QRandomGenerator& random, int types, int maxAmount, bool angled)
{
    QList<XDemand> demands;
    for (int i = 0; i < types; ++i) {
        const double angle = angled && random.bounded(2) ? 45 : 90;
        demands.append({random.bounded(300, 2600), random.bounded(1, maxAmount), angle, angle});
    }
    return demands;
}

// Seeded job with angled pieces of many kinds and the text of the patterns the optimiser gives it.
inline std::unique_ptr<XOptimizeEntity> angledJob(quint32 seed)
{
    QRandomGenerator random(seed);
    auto job = std::make_unique<XOptimizeEntity>(QStringLiteral("e1"), QStringLiteral("job"), 6000, random.bounded(0, 6),
                                                 random.bounded(50, 400), false, true);
    const int types = random.bounded(2, 30);
    const double angles[] = {45, 90, 30, 60, 135, 120, 45, 45};
    for (int i = 0; i < types; ++i) {
        double begin = 45;
        double end = 45;
        if (seed % 4 == 1) {
            begin = angles[random.bounded(8)];
            end = angles[random.bounded(8)];
        } else if (seed % 4 == 2) {
            begin = end = random.bounded(2) ? 45 : 90;
        } else if (seed % 4 == 3) {
            begin = end = 90;
        }
        job->AppendDemand(new XOptimizeDemandEntity(job->GetId(), random.bounded(300, 2600), random.bounded(1, 30), begin, end));
    }
    job->SetIsOverturn(seed % 3 != 0);
    job->SetIgnoreTip(seed % 5 == 0 ? 10 : 0);
    if (seed % 7 == 0) {
        job->SetIsOdd(true);
        job->AppendOddments(new XOptimizeOddmentsEntity(job->GetId(), random.bounded(2000, 4000), random.bounded(1, 4), 90, 90));
    }
    return job;
}

// Every pattern: amount, bar, and per piece length, angles, place, turn and tips; then the offcut.
inline QString layouts(const XOptimizeEntity& job)
{
    QString text;
    for (XOptimizeResultEntity* result : job.GetResultList()) {
        text += QStringLiteral("%1×%2:").arg(result->GetAmound()).arg(result->GetSourceMaterialLength());
        for (XOptimizeSawingEntity* sawing : result->GetSawingList()) {
            const XOptimizeDemandEntity* demand = job.GetDemandById(sawing->GetDemandId());
            text += QStringLiteral(" %1/%2/%3@%4%5%6,%7")
                        .arg(demand->GetLength())
                        .arg(demand->GetBeginAngle())
                        .arg(demand->GetEndAngle())
                        .arg(sawing->GetLeftTo())
                        .arg(sawing->GetIsOverturn() ? QStringLiteral("~") : QString())
                        .arg(sawing->GetIgnoreTipBegin())
                        .arg(sawing->GetIgnoreTipEnd());
        }
        text += QStringLiteral(" | %1\n").arg(result->GetOddmentsLength());
    }
    return text;
}

} // namespace

Q_DECLARE_METATYPE(QList<XDemand>)

class TestLineOptimize : public QObject
{
    Q_OBJECT
private slots:
    void fixedLengthRun()
    {
        auto job = makeJob({{1500, 80}});
        const XRun r = run(job.get());
        QVERIFY(r.outcome);
        QCOMPARE(patterns(*job), (QStringList{QStringLiteral("26×(1500|1500|1500)"), QStringLiteral("1×(1500|1500)")}));
        QCOMPARE(job->GetResultSumAmound(), 27);
        QCOMPARE(QString::number(job->GetOptimizeRate(), 'f', 2), QStringLiteral("74.27"));
        QCOMPARE(r.progress, (QList<int>{1, 2, 3, 5, 23, 41, 59, 100}));
        QCOMPARE(r.messages, (QStringList{QStringLiteral("开始优化"), QStringLiteral("开始分析需求和料头"), QStringLiteral("开始优化料头"),
                                          QStringLiteral("开始优化源料"), QStringLiteral("优化完成")}));
        QCOMPARE(r.completions, 1);
        QCOMPARE(job->GetSourceMaterialLength(), 6000);
        // The placed counts are working counters: none is left behind.
        QCOMPARE(job->GetDemandList().first()->GetOAmound(), 0);
    }

    void elongatedRunChoosesTheLength()
    {
        auto job = makeJob({{1500, 80}});
        job->SetIsElongate(true);
        const XRun r = run(job.get());
        QVERIFY(r.outcome);
        QCOMPARE(job->GetSourceMaterialLength(), 6200);
        QCOMPARE(job->GetResultSumAmound(), 20);
        QCOMPARE(QString::number(job->GetOptimizeRate(), 'f', 2), QStringLiteral("97.03"));
        QCOMPARE(r.progress.size(), 3 + 3 * 11 + 1 + 1);
        QCOMPARE(r.progress.last(), 100);
    }

    void demandCheck_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QList<double>>("angles");
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<int>("offenders");
        QTest::newRow("stock plus twice the tip") << QList<int>{6020} << QList<double>{90} << 10 << true << 0;
        QTest::newRow("one unit longer") << QList<int>{6021} << QList<double>{90} << 10 << false << 1;
        QTest::newRow("angle 179") << QList<int>{1000} << QList<double>{179} << 0 << true << 0;
        QTest::newRow("angle 179.5") << QList<int>{1000} << QList<double>{179.5} << 0 << false << 1;
        QTest::newRow("two offenders") << QList<int>{7000, 1000, 8000} << QList<double>{90, 90, 90} << 0 << false << 2;
    }
    void demandCheck()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(QList<double>, angles);
        QFETCH(int, tip);
        QFETCH(bool, passes);
        QFETCH(int, offenders);
        QList<XDemand> demands;
        for (int i = 0; i < lengths.size(); ++i)
            demands.append({lengths[i], 2, angles[i], 90});
        auto job = makeJob(demands);
        job->SetIgnoreTip(tip);
        auto* kept = new XOptimizeResultEntity(job.get(), nullptr);
        job->SetResultList({kept});
        const XRun r = run(job.get());
        if (passes) {
            QVERIFY(r.progress.size() > 3);
            QVERIFY(!r.messages.last().contains(QStringLiteral("超出范围")) || !r.outcome);
            return;
        }
        QVERIFY(!r.outcome);
        QCOMPARE(r.progress, (QList<int>{1, 2, 100}));
        QCOMPARE(r.completions, 1);
        QCOMPARE(r.messages.last().count(QStringLiteral("超出范围:长度：")), offenders);
        QCOMPARE(r.messages.last().count(QStringLiteral("<-")), offenders - 1);
        QCOMPARE(r.info, r.messages.last());
        QCOMPARE(job->GetResultList(), QList<XOptimizeResultEntity*>{kept});
    }

    void noDemandLeavesResults()
    {
        auto job = makeJob({});
        auto* kept = new XOptimizeResultEntity(job.get(), nullptr);
        job->SetResultList({kept});
        const XRun r = run(job.get());
        QVERIFY(!r.outcome);
        QCOMPARE(r.progress, (QList<int>{1, 2, 100}));
        QCOMPARE(r.messages, (QStringList{QStringLiteral("开始优化"), QStringLiteral("开始分析需求和料头"), QStringLiteral("未查询到下料需求")}));
        QCOMPARE(job->GetResultList(), QList<XOptimizeResultEntity*>{kept});
    }

    void negativeKerfFailsTheCheck()
    {
        auto job = makeJob({{1000, 5}}, 6000, -5);
        const XRun r = run(job.get());
        QVERIFY(!r.outcome);
        QVERIFY2(r.info.contains(QStringLiteral("超出范围:锯缝宽度：-5")), qPrintable(r.info));
        QCOMPARE(r.progress.last(), 100);
    }

    // Values a job cannot hold (a workbook's 数量 2147483647, a stock length of two kilometres and
    // more) end the run at the check with the value named, the results untouched, never a crash.
    void boundsRefuseWhatAJobCannotHold_data()
    {
        QTest::addColumn<int>("amount");
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("kerf");
        QTest::addColumn<int>("maxElongate");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("named");
        QTest::newRow("amount of int max") << INT_MAX << 6000 << 4 << 0 << 1 << 1000 << QStringLiteral("数量：2147483647");
        QTest::newRow("amount one above the bound") << XOptimizeEntity::MAX_AMOUNT + 1 << 6000 << 4 << 0 << 1 << 1000
                                                    << QStringLiteral("数量：100001");
        QTest::newRow("pieces of all rows") << 60000 << 6000 << 4 << 0 << 2 << 1000 << QStringLiteral("共120000件");
        QTest::newRow("length of all rows") << 50000 << 100000 << 4 << 0 << 2 << 90000 << QStringLiteral("总长9000050000");
        QTest::newRow("stock length") << 5 << 2000000000 << 4 << 0 << 1 << 1000 << QStringLiteral("源料长度：2000000000");
        QTest::newRow("kerf") << 5 << 6000 << 1000000000 << 0 << 1 << 1000 << QStringLiteral("锯缝宽度：1000000000");
        QTest::newRow("stock length range") << 5 << 6000 << 4 << 90000 << 1 << 1000 << QStringLiteral("超过1000档");
    }
    void boundsRefuseWhatAJobCannotHold()
    {
        QFETCH(int, amount);
        QFETCH(int, stock);
        QFETCH(int, kerf);
        QFETCH(int, maxElongate);
        QFETCH(int, rows);
        QFETCH(int, length);
        QFETCH(QString, named);
        QList<XDemand> demands;
        for (int i = 0; i < rows; ++i)
            demands.append({length + i, amount});
        auto job = makeJob(demands, stock, kerf, 50);
        if (maxElongate > 0) {
            job->SetIsElongate(true);
            job->SetMinElongate(5000);
            job->SetMaxElongate(maxElongate);
        }
        auto* kept = new XOptimizeResultEntity(job.get(), nullptr);
        job->SetResultList({kept});
        const XRun r = run(job.get());
        QVERIFY(!r.outcome);
        QCOMPARE(r.progress, (QList<int>{1, 2, 100}));
        QCOMPARE(r.completions, 1);
        QVERIFY2(r.info.startsWith(QStringLiteral("超出范围:")) && r.info.contains(named), qPrintable(r.info));
        QCOMPARE(r.messages.last(), r.info);
        QCOMPARE(job->GetResultList(), QList<XOptimizeResultEntity*>{kept});
        QCOMPARE(job->GetSourceMaterialLength(), stock);
    }

    // All amounts 0 have no common power of ten: the run ends with no pattern.
    void zeroAmountsEnd()
    {
        auto job = makeJob({{1200, 0}, {800, 0}});
        QElapsedTimer timer;
        timer.start();
        const XRun r = run(job.get());
        QVERIFY(r.outcome);
        QVERIFY(job->GetResultList().isEmpty());
        QVERIFY(timer.elapsed() < 5000);
    }

    // Pieces cut from offcuts are not cut again from stock bars.
    void offcutPiecesAreNotCutTwice()
    {
        auto job = makeJob({{1496, 40}});
        job->SetIsOdd(true);
        job->AppendOddments(new XOptimizeOddmentsEntity(job->GetId(), 3000, 1, 90, 90));
        const XRun r = run(job.get());
        QVERIFY(r.outcome);
        QCOMPARE(cutCounts(*job).value(job->GetDemandList().first()->GetId()), 40);
        QVERIFY(!job->GetResultList().first()->GetOddmentsId().isEmpty());
        QCOMPARE(job->GetResultList().first()->GetOddmentsId(), job->GetOddmentsList().first()->GetId());
        QCOMPARE(job->GetResultList().first()->GetAmound(), 1);
    }

    // Lengths are ranked by pieces placed before the rate: the 5500s are not dropped.
    void noSilentShortfall()
    {
        auto job = makeJob({{5500, 2}, {1000, 50}});
        job->SetIsElongate(true);
        const XRun r = run(job.get());
        QVERIFY2(r.outcome, qPrintable(r.info));
        QVERIFY(job->GetSourceMaterialLength() >= 5504);
        const QMap<QString, int> counts = cutCounts(*job);
        for (XOptimizeDemandEntity* demand : job->GetDemandList())
            QCOMPARE(counts.value(demand->GetId()), demand->GetAmound());

        // A square piece longer than the bar passes the check by the tip allowance but fits no bar.
        auto shortJob = makeJob({{6015, 1}, {1000, 3}});
        shortJob->SetIgnoreTip(10);
        const XRun s = run(shortJob.get());
        QVERIFY(!s.outcome);
        QCOMPARE(s.info, QStringLiteral("超出范围:长度：6015，数量：1，角度1：90，角度2：90"));
        QCOMPARE(s.messages.last(), s.info);
        QCOMPARE(cutCounts(*shortJob).size(), 1);
    }

    // Forty close lengths: the search of a pattern is bounded and the bars are the least possible.
    void boundedSearch()
    {
        QList<XDemand> demands;
        for (int length = 760; length < 800; ++length)
            demands.append({length, 10});
        auto job = makeJob(demands);
        QElapsedTimer timer;
        timer.start();
        const XRun r = run(job.get());
        QVERIFY(r.outcome);
        QCOMPARE(job->GetResultSumAmound(), 58); // 400 pieces, at most 7 a bar
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    }

    // Where the two series leave bars unused, the further lists take over: 24 bars become 21 (the LP
    // bound is 20.875).
    void furtherListsSaveBars()
    {
        const QList<XDemand> demands{{703, 29}, {1613, 18}, {2016, 22}, {2053, 12}};
        auto seriesJob = makeJob(demands);
        XLineOptimize series;
        series.SetIsImprove(false);
        QVERIFY(series.Begin(seriesJob.get(), nullptr));
        QCOMPARE(seriesJob->GetResultSumAmound(), 24);
        auto job = makeJob(demands);
        QVERIFY(run(job.get()).outcome);
        QCOMPARE(job->GetResultSumAmound(), 21);
        const QMap<QString, int> counts = cutCounts(*job);
        for (XOptimizeDemandEntity* demand : job->GetDemandList())
            QCOMPARE(counts.value(demand->GetId()), demand->GetAmound());
    }

    // Jobs where first-fit decreasing leaves bars unused: the whole-bar search reaches the least
    // number possible (the pieces' length plus kerf over the bar plus kerf, rounded up), and the
    // same job gives the same patterns again.
    void fewerBarsThanFirstFit_data()
    {
        QTest::addColumn<QList<XDemand>>("demands");
        // First-fit decreasing puts 3038 with 1577 and leaves 11 bars; 9 bars hold it exactly. The
        // seeded jobs (20 types of 300-2500 mm) save two bars each.
        QTest::newRow("11 against 9") << QList<XDemand>{{3038, 6}, {1577, 6}, {1537, 6}, {1417, 12}};
        for (quint32 seed : {2u, 5u, 15u, 17u}) {
            QRandomGenerator random(seed);
            QList<XDemand> demands;
            for (int t = 0; t < 20; ++t)
                demands.append({random.bounded(300, 2501), random.bounded(1, 21)});
            QTest::newRow(qPrintable(QStringLiteral("seeded %1").arg(seed))) << demands;
        }
    }
    void fewerBarsThanFirstFit()
    {
        QFETCH(QList<XDemand>, demands);
        qint64 total = 0;
        for (const XDemand& d : demands)
            total += qint64(d.amount) * (d.length + 4);
        const int least = int((total + 6003) / 6004);
        auto job = makeJob(demands);
        QVERIFY(run(job.get()).outcome);
        QVERIFY(firstFitBars(demands, 6000, 4) > least);
        QCOMPARE(job->GetResultSumAmound(), least);
        const QMap<QString, int> counts = cutCounts(*job);
        for (XOptimizeDemandEntity* demand : job->GetDemandList())
            QCOMPARE(counts.value(demand->GetId()), demand->GetAmound());
        auto again = makeJob(demands);
        QVERIFY(run(again.get()).outcome);
        QCOMPARE(patterns(*again), patterns(*job));
    }

    // Jobs at the edges of what the demand check accepts: tiny pieces on tiny bars, pieces as long as
    // the bar, pieces of the kerf's size, a hundred thousand pieces, tiny pieces on the longest bar,
    // a thousand stock lengths, tens of thousands of angled pieces. Each run ends with every piece
    // placed, on no fewer bars than the pieces' length allows, and a square job of one length on the
    // least bars possible. (The searches spent minutes on some of these, and the sums of the
    // longest bar's job passed int; the benchmark measures their times.)
    void pathologicalJobsEnd_data()
    {
        QTest::addColumn<QList<XDemand>>("demands");
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("kerf");
        QTest::addColumn<int>("maxElongate"); // 0: the stock length only; else 4100 to this, step 100
        QTest::newRow("1 mm pieces on 6 mm bars") << QList<XDemand>{{1, 1090}} << 6 << 1 << 0;
        QTest::newRow("100,000 pieces on 6 mm bars") << QList<XDemand>{{1, 100000}} << 6 << 1 << 0;
        QTest::newRow("1 mm bars, no kerf") << QList<XDemand>{{1, 1000}} << 1 << 0 << 0;
        QTest::newRow("pieces as long as the bar") << QList<XDemand>{{6000, 1000}} << 6000 << 4 << 0;
        QTest::newRow("pieces of the kerf's size") << QList<XDemand>{{4, 5000}} << 6000 << 4 << 0;
        QTest::newRow("two a bar, a third nearly fits") << QList<XDemand>{{2001, 20000}} << 6000 << 4 << 0;
        QTest::newRow("tiny pieces on the longest bar") << QList<XDemand>{{2, 100000}} << 100000 << 1 << 0;
        QTest::newRow("a thousand stock lengths") << QList<XDemand>{{2000, 10000}} << 6000 << 4 << 100000;
        QTest::newRow("60,000 angled pieces") << QList<XDemand>{{1000, 60000, 0, 4}} << 6000 << 4 << 0;
    }
    void pathologicalJobsEnd()
    {
        QFETCH(QList<XDemand>, demands);
        QFETCH(int, stock);
        QFETCH(int, kerf);
        QFETCH(int, maxElongate);
        auto job = makeJob(demands, stock, kerf, maxElongate ? 100 : 0);
        if (maxElongate) {
            job->SetIsElongate(true);
            job->SetMinElongate(4100);
            job->SetMaxElongate(maxElongate);
        }
        const XRun r = run(job.get());
        QVERIFY2(r.outcome, qPrintable(r.info));
        const QMap<QString, int> counts = cutCounts(*job);
        for (XOptimizeDemandEntity* demand : job->GetDemandList())
            QCOMPARE(counts.value(demand->GetId()), demand->GetAmound());
        const int bar = job->GetSourceMaterialLength();
        qint64 total = 0;
        for (const XDemand& d : demands)
            total += qint64(d.amount) * (d.length + kerf);
        const int bars = job->GetResultSumAmound();
        QVERIFY2(bars >= (total + bar + kerf - 1) / (bar + kerf), qPrintable(QString::number(bars)));
        // One square length: as many bars as its pieces fill, the last one perhaps in part.
        const XDemand& only = demands.first();
        if (only.begin == 90 && only.end == 90) {
            const int perBar = (bar + kerf) / (only.length + kerf);
            QCOMPARE(bars, (only.amount + perBar - 1) / perBar);
        }
    }

    void cancelKeepsTheJob()
    {
        auto job = makeJob({{1500, 80}});
        job->SetIsElongate(true);
        auto* kept = new XOptimizeResultEntity(job.get(), nullptr);
        job->SetResultList({kept});
        std::atomic_bool cancel{true};
        const XRun r = run(job.get(), &cancel);
        QVERIFY(!r.outcome);
        QCOMPARE(job->GetSourceMaterialLength(), 6000);
        QCOMPARE(job->GetResultList(), QList<XOptimizeResultEntity*>{kept});
        QCOMPARE(r.progress.last(), 100);
        QCOMPARE(r.completions, 1);
    }

    // Cancelled while the stock lengths are searched (alone, or with idle pool workers searching
    // lengths too): the run ends as cancelled, the job keeps its results and stock length, and no
    // pattern of the stopped searches is left behind (the leak check of the test run sees them).
    void cancelDuringTheLengths_data()
    {
        QTest::addColumn<bool>("inPool");
        QTest::addColumn<int>("atStep");
        QTest::newRow("alone, first length") << false << 6;
        QTest::newRow("alone, later length") << false << 20;
        QTest::newRow("in a pool, first length") << true << 6;
        QTest::newRow("in a pool, later length") << true << 20;
    }
    void cancelDuringTheLengths()
    {
        QFETCH(bool, inPool);
        QFETCH(int, atStep);
        QRandomGenerator random(57);
        QList<XDemand> demands;
        for (int i = 0; i < 60; ++i)
            demands.append({random.bounded(300, 3000), random.bounded(1, 5), i % 3 == 0 ? 45.0 : 90.0, 90.0});
        // 101 stock lengths: in a pool, the idle workers cannot have searched them all by the
        // time the step comes (with 11 they sometimes had, on a busy machine).
        auto job = makeJob(demands, 6000, 4, 20);
        job->SetIsElongate(true);
        job->SetMinElongate(5000);
        job->SetMaxElongate(7000);
        auto* kept = new XOptimizeResultEntity(job.get(), nullptr);
        job->SetResultList({kept});
        std::atomic_bool cancel{false};
        QList<int> progress;
        bool succeeded = true;
        if (inPool) {
            qav::XThreadPool pool(QStringLiteral("t"), QStringLiteral("优化"));
            pool.setMaxThreadCount(6);
            auto* runnable = new qav::XOptimizeRunnable(job.get());
            connect(runnable, &qav::XRunnable::SendProgress, runnable,
                    [&](int, int step) {
                        progress.append(step);
                        if (step >= atStep)
                            runnable->Cancel();
                    },
                    Qt::DirectConnection);
            pool.Append(runnable);
            QSignalSpy done(&pool, &qav::XThreadPool::SendComplete);
            pool.Start();
            QVERIFY(done.wait(120000));
            pool.waitForDone();
            succeeded = runnable->GetIsSucceeded();
            QCOMPARE(runnable->GetOutcome(), QStringLiteral("优化已取消"));
        } else {
            XLineOptimize optimize;
            connect(&optimize, &XLineOptimize::SendProgressOf, &optimize, [&](int step) {
                progress.append(step);
                if (step >= atStep)
                    cancel = true;
            });
            succeeded = optimize.Begin(job.get(), &cancel, nullptr);
        }
        QVERIFY(!succeeded);
        QVERIFY2(progress.size() > 4 && progress.at(4) >= 5, "cancelled after the lengths began");
        QCOMPARE(progress.last(), 100);
        QCOMPARE(job->GetSourceMaterialLength(), 6000);
        QCOMPARE(job->GetResultList(), QList<XOptimizeResultEntity*>{kept});
        for (XOptimizeDemandEntity* demand : job->GetDemandList())
            QCOMPARE(demand->GetOAmound(), 0);
    }

    // Stock lengths from 5000 to 7000 mm in steps of 10 advance the progress by less than one per
    // length: each percentage is reported once, rising to 100 (a report is an event for the GUI).
    void manyLengthsReportEachPercentageOnce()
    {
        auto job = makeJob({{1200, 6, 90.0, 90.0}, {800, 9, 90.0, 90.0}}, 6000, 4, 10);
        job->SetIsElongate(true);
        job->SetMinElongate(5000);
        job->SetMaxElongate(7000);
        const XRun result = run(job.get());
        QVERIFY(result.outcome);
        QVERIFY(result.progress.size() > 20);
        QCOMPARE(result.progress.last(), 100);
        for (int i = 1; i < result.progress.size(); ++i)
            QVERIFY2(result.progress.at(i) > result.progress.at(i - 1), qPrintable(QString::number(i)));
    }

    // A job run by a pool whose idle workers search its stock lengths side by side gets the very
    // patterns, stock length, rate, outcome and progress of the same job run on its own.
    void sharedLengthsGiveTheSameRun_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 8; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void sharedLengthsGiveTheSameRun()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const int types = random.bounded(3, 12);
        const QList<XDemand> demands = randomDemands(random, types, 30, seed % 2 == 0);
        const int offcut = random.bounded(2000, 4000);
        const auto make = [&] {
            auto job = makeJob(demands);
            job->SetIsElongate(true);
            job->SetMinElongate(5000);
            job->SetMaxElongate(7000);
            job->SetIsOverturn(seed % 3 == 0);
            if (seed % 4 == 1) {
                job->SetIsOdd(true);
                job->AppendOddments(new XOptimizeOddmentsEntity(job->GetId(), offcut, 2, 90, 90));
            }
            // A placed count left over from elsewhere counts for the first stock length only.
            if (seed == 6)
                job->GetDemandList().first()->SetOAmound(1);
            return job;
        };
        auto alone = make();
        const XRun expected = run(alone.get());

        auto pooled = make();
        qav::XThreadPool pool(QStringLiteral("t"), QStringLiteral("优化"));
        pool.setMaxThreadCount(6);
        auto* runnable = new qav::XOptimizeRunnable(pooled.get());
        QList<int> progress;
        connect(runnable, &qav::XRunnable::SendProgress, runnable, [&](int, int step) { progress.append(step); },
                Qt::DirectConnection);
        pool.Append(runnable);
        QSignalSpy done(&pool, &qav::XThreadPool::SendComplete);
        pool.Start();
        QVERIFY(done.wait(120000));
        pool.waitForDone();

        QCOMPARE(patterns(*pooled), patterns(*alone));
        QCOMPARE(pooled->GetSourceMaterialLength(), alone->GetSourceMaterialLength());
        QCOMPARE(pooled->GetOptimizeRate(), alone->GetOptimizeRate());
        QCOMPARE(runnable->GetIsSucceeded(), expected.outcome);
        QCOMPARE(runnable->GetOutcome(), expected.info);
        QCOMPARE(progress, expected.progress + QList<int>{100});
        for (XOptimizeResultEntity* result : pooled->GetResultList())
            QCOMPARE(result->GetParent(), pooled.get());
    }

    // Jobs of angled pieces (45, 30, 60, 120, 135 degrees, mixed with square ones; turned or not,
    // with tips and offcuts) keep the patterns the search on outlines gave them before it laid
    // pieces through a cache: the layout of every piece, as a digest.
    void angledJobsKeepTheirPatterns_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<int>("patterns");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("seed 1") << 1u << 23 << QByteArray("ff6bf741a0152eaf");
        QTest::newRow("seed 2") << 2u << 32 << QByteArray("8e25b49115135954");
        QTest::newRow("seed 3") << 3u << 29 << QByteArray("47b8b71b20a5b2b7");
        QTest::newRow("seed 4") << 4u << 23 << QByteArray("08de34a6c77805dc");
        QTest::newRow("seed 5") << 5u << 25 << QByteArray("1a1446fa21e8c672");
        QTest::newRow("seed 6") << 6u << 2 << QByteArray("3025a2807e59b987");
        QTest::newRow("seed 7") << 7u << 7 << QByteArray("7706c7308e863de2");
        QTest::newRow("seed 8") << 8u << 7 << QByteArray("e7f0abed6988d46a");
        QTest::newRow("seed 9") << 9u << 10 << QByteArray("b27dde555e5c0d35");
        QTest::newRow("seed 10") << 10u << 25 << QByteArray("feac2e7d012cc5b9");
        QTest::newRow("seed 11") << 11u << 13 << QByteArray("bf965fe28d6a6c2a");
        QTest::newRow("seed 12") << 12u << 3 << QByteArray("9b2e44f16f96d78f");
        QTest::newRow("seed 13") << 13u << 18 << QByteArray("302142a699d05299");
        QTest::newRow("seed 14") << 14u << 38 << QByteArray("c282f7ef5daad378");
        QTest::newRow("seed 15") << 15u << 31 << QByteArray("6875feb28da37064");
        QTest::newRow("seed 16") << 16u << 31 << QByteArray("d7584e4fcaf4838f");
    }
    void angledJobsKeepTheirPatterns()
    {
        QFETCH(quint32, seed);
        QFETCH(int, patterns);
        QFETCH(QByteArray, digest);
        auto job = angledJob(seed);
        run(job.get());
        QCOMPARE(int(job->GetResultList().size()), patterns);
        const QString text = layouts(*job);
        QCOMPARE(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().left(16), digest);
    }

    // A further series that cannot lay the pieces on fewer bars than the chosen list is dropped once
    // its bars and the bound of what it leaves say so, which holds only where pieces take their
    // lengths on a bar: turned pieces lie in each other's cuts and tips reach beyond the bar, and
    // there the series that beat the chosen list are kept. Patterns as recorded, as a digest.
    void furtherSeriesWhereLengthsDoNotBound_data()
    {
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("kerf");
        QTest::addColumn<int>("accept");
        QTest::addColumn<int>("tip");
        QTest::addColumn<bool>("overturn");
        QTest::addColumn<QString>("demands");
        QTest::addColumn<int>("bars");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("turned pieces in each other's cuts")
            << 2843 << 3 << 280 << 0 << true << QStringLiteral("341x16 2559x27 1085x18 213x2 518x16 1432x22 1738x14") << 58
            << QByteArray("8e355b14751ba7b8");
        QTest::newRow("tips beyond the bar")
            << 6000 << 1 << 213 << 10 << false
            << QStringLiteral("2566x26 1692x10 485x10 2105x24 1671x7 817x24 2321x14 1217x10 2523x11 1111x14 1769x6 1843x18 "
                              "2380x24 536x9 2492x7 1137x28 634x2 954x29 2137x3 622x17 1798x15 2401x22 540x18 1526x13 "
                              "500x3 2546x20 692x18")
            << 106 << QByteArray("7047145f60c0f92a");
    }
    void furtherSeriesWhereLengthsDoNotBound()
    {
        QFETCH(int, stock);
        QFETCH(int, kerf);
        QFETCH(int, accept);
        QFETCH(int, tip);
        QFETCH(bool, overturn);
        QFETCH(QString, demands);
        QFETCH(int, bars);
        QFETCH(QByteArray, digest);
        QList<XDemand> list;
        for (const QString& demand : demands.split(QLatin1Char(' ')))
            list.append({demand.section(QLatin1Char('x'), 0, 0).toInt(), demand.section(QLatin1Char('x'), 1, 1).toInt(), 45, 45});
        auto job = makeJob(list, stock, kerf, accept);
        job->SetIsOverturn(overturn);
        job->SetIgnoreTip(tip);
        const XRun r = run(job.get());
        QVERIFY2(r.outcome, qPrintable(r.info));
        const QByteArray text = QCryptographicHash::hash(layouts(*job).toUtf8(), QCryptographicHash::Md5).toHex().left(16);
        QCOMPARE(job->GetResultSumAmound(), bars);
        QCOMPARE(text, digest);
    }

    // Seeded jobs of pieces shorter than the tip, mitred at their end, with longer ones: a piece laid
    // after a short mitred one starts at or left of it (the tip reaches back over the mitre), and the
    // bar's offcut is then still the mitred piece's. Patterns as recorded, as a digest.
    void piecesThatStartLeftOfTheLastOne_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("seed 5") << 5u << QByteArray("068f0e51adea3f41");
        QTest::newRow("seed 19") << 19u << QByteArray("6c68d4a0bec548ef");
        QTest::newRow("seed 33") << 33u << QByteArray("fa8321083ae915e9");
    }
    void piecesThatStartLeftOfTheLastOne()
    {
        QFETCH(quint32, seed);
        QFETCH(QByteArray, digest);
        QRandomGenerator random(seed);
        QList<XDemand> list;
        const int tip = random.bounded(50, 400);
        const int types = random.bounded(2, 7);
        for (int i = 0; i < types; ++i) {
            if (random.bounded(2))
                list.append({random.bounded(65, tip), random.bounded(1, 15), random.bounded(2) ? 90.0 : 45.0, 45.0});
            else
                list.append({random.bounded(tip, 1500), random.bounded(1, 15), 90.0, random.bounded(2) ? 90.0 : 45.0});
        }
        auto job = makeJob(list, 3000, random.bounded(0, 5), 150);
        job->SetIsOverturn(random.bounded(2));
        job->SetIgnoreTip(tip);
        run(job.get());
        QCOMPARE(QCryptographicHash::hash(layouts(*job).toUtf8(), QCryptographicHash::Md5).toHex().left(16), digest);
    }

    // A piece mitred at its start lies from -tip at the start of a bar (its tip over the bar's end)
    // while its offcut is the bar cut at its length; a square piece as long as it less the tip must
    // not take that offcut for its own. Patterns as recorded, as a digest.
    void piecesThatStartBeforeTheBar()
    {
        QList<XDemand> list{{1000, 9, 45, 90}, {900, 9, 90, 90}, {640, 7, 90, 45}, {540, 8, 45, 45}};
        auto job = makeJob(list, 3000, 4, 150);
        job->SetIgnoreTip(100);
        const XRun r = run(job.get());
        QVERIFY2(r.outcome, qPrintable(r.info));
        QCOMPARE(QCryptographicHash::hash(layouts(*job).toUtf8(), QCryptographicHash::Md5).toHex().left(16),
                 QByteArray("51fb90aff09203d3"));
    }

    // A bar's offcut is what its pieces and their kerfs leave of it, and 0 where the last kerf runs
    // past the bar's end (that cut takes only what is left): never the overrun. The bars and the
    // rate are the search's either way.
    void offcutsAddUp_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<int>("offcut");
        QTest::addColumn<QString>("rate");
        QTest::newRow("last kerf 4 past the end") << QList<int>{993, 972, 969, 965, 849, 840, 388}
                                                  << QStringList{QStringLiteral("1×(993|972|969|965|849|840|388)")} << 0
                                                  << QStringLiteral("100.07");
        QTest::newRow("last kerf 1 past the end") << QList<int>{2463, 2455, 1071}
                                                  << QStringList{QStringLiteral("1×(2463|2455|1071)")} << 0
                                                  << QStringLiteral("100.02");
        QTest::newRow("room after the last kerf") << QList<int>{2000, 1500} << QStringList{QStringLiteral("1×(2000|1500)")}
                                                  << 2492 << QStringLiteral("58.47");
    }
    void offcutsAddUp()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(QStringList, patterns);
        QFETCH(int, offcut);
        QFETCH(QString, rate);
        QList<XDemand> demands;
        for (int length : lengths)
            demands.append({length, 1});
        auto job = makeJob(demands);
        QVERIFY(run(job.get()).outcome);
        QCOMPARE(::patterns(*job), patterns);
        QCOMPARE(job->GetResultList().first()->GetOddmentsLength(), offcut);
        QCOMPARE(QString::number(job->GetOptimizeRate(), 'f', 2), rate);
    }

    void randomJobs_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 24; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomJobs()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const bool angled = seed % 2 == 0;
        const int types = random.bounded(2, 9);
        const QList<XDemand> demands = randomDemands(random, types, 25, angled);
        auto job = makeJob(demands);
        job->SetIsOverturn(seed % 3 == 0);
        job->SetIgnoreTip(seed % 4 == 0 ? 10 : 0);
        const bool offcuts = seed % 5 < 2;
        if (offcuts) {
            job->SetIsOdd(true);
            job->AppendOddments(new XOptimizeOddmentsEntity(job->GetId(), random.bounded(2000, 4000), random.bounded(1, 4), 90, 90));
            job->AppendOddments(new XOptimizeOddmentsEntity(job->GetId(), random.bounded(1000, 3000), random.bounded(1, 3), 90, 90));
        }
        const XRun r = run(job.get());
        QVERIFY2(r.outcome, qPrintable(r.info));
        const QMap<QString, int> counts = cutCounts(*job);
        for (XOptimizeDemandEntity* demand : job->GetDemandList())
            QCOMPARE(counts.value(demand->GetId()), demand->GetAmound());
        bool stockSeen = false;
        QMap<QString, int> offcutUse;
        for (XOptimizeResultEntity* result : job->GetResultList()) {
            QVERIFY(result->GetAmound() > 0);
            const bool onOffcut = !result->GetOddmentsId().isEmpty() && result->GetOddmentsId() != qav::core::NULL_STRING;
            if (onOffcut) {
                QVERIFY2(!stockSeen, "offcut patterns come first");
                offcutUse[result->GetOddmentsId()] += result->GetAmound();
            } else {
                stockSeen = true;
            }
            // Pieces lie in order inside their bar, a kerf apart.
            const int barLength = result->GetSourceMaterialLength();
            int end = 0;
            for (XOptimizeSawingEntity* sawing : result->GetSawingList()) {
                QVERIFY(sawing->GetLeftTo() >= -job->GetIgnoreTip());
                QVERIFY(sawing->GetLeftTo() >= end - job->GetIgnoreTip() - 1 || angled);
                end = sawing->GetLeftTo() + int(sawing->GetLength()) + job->GetKerfWidth();
            }
            if (!angled)
                QVERIFY2(end - job->GetKerfWidth() <= barLength + job->GetIgnoreTip(), qPrintable(QString::number(end)));
            // The offcut is what the pieces and their kerfs leave of the bar, never more than it holds.
            QVERIFY(result->GetOddmentsLength() >= 0 && result->GetOddmentsLength() <= barLength);
            if (!angled && job->GetIgnoreTip() == 0)
                QCOMPARE(result->GetOddmentsLength(), qMax(0, barLength - end));
        }
        for (XOptimizeOddmentsEntity* oddment : job->GetOddmentsList())
            QVERIFY(offcutUse.value(oddment->GetId()) <= oddment->GetAmound());
        if (!angled && !offcuts)
            QVERIFY(job->GetResultSumAmound() <= firstFitBars(demands, 6000, 4));
    }
};

QTEST_GUILESS_MAIN(TestLineOptimize)
#include "tst_x_line_optimize.moc"
