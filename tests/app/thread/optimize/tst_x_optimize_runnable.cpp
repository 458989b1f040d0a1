// Tests of the optimisation job on a real thread pool: progress reaches the pool, the outcome is
// kept, a cancelled job leaves its record as it was, and a plan's job below its threshold is cut
// again over its variable lengths.
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "thread/optimize/x_optimize_runnable.h"
#include "tool/optimize/x_plan_bar_cutting.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using qav::XOptimizeRunnable;
using qav::XThreadPool;
using qav::entity::produce::XOptimizeDemandEntity;
using qav::entity::produce::XOptimizeEntity;

namespace {

std::unique_ptr<XOptimizeEntity> makeJob(int length, int amount)
{
    auto job = std::make_unique<XOptimizeEntity>(QStringLiteral("e1"), QStringLiteral("job"), 6000, 4, 200, false, true);
    job->AppendDemand(new XOptimizeDemandEntity(job->GetId(), length, amount, 90, 90));
    return job;
}

} // namespace

class TestOptimizeRunnable : public QObject
{
    Q_OBJECT
private slots:
    void runsOnThePool()
    {
        auto job = makeJob(1500, 80);
        XThreadPool pool(QStringLiteral("task"), QStringLiteral("优化"));
        auto* runnable = new XOptimizeRunnable(job.get());
        QCOMPARE(pool.Append(runnable), 0);
        QSignalSpy progress(&pool, &XThreadPool::SendRunnableProgress);
        QSignalSpy messages(&pool, &XThreadPool::SendCommandMsg);
        QSignalSpy done(&pool, &XThreadPool::SendComplete);
        pool.Start();
        // The last item may end before the wait begins: SendComplete then came on its worker already.
        QVERIFY(done.count() == 1 || done.wait(60000));
        QTRY_VERIFY(!progress.isEmpty() && progress.last().at(1).toInt() == 100);
        QTRY_VERIFY(messages.size() >= 5);
        QVERIFY(runnable->GetIsSucceeded());
        QCOMPARE(runnable->GetOutcome(), QStringLiteral("优化完成"));
        QCOMPARE(job->GetResultSumAmound(), 27);
    }

    void failureAndCancelAreKept()
    {
        auto job = makeJob(7000, 2);
        XThreadPool pool(QStringLiteral("task"), QStringLiteral("优化"));
        auto* failing = new XOptimizeRunnable(job.get());
        pool.Append(failing);
        auto cancelledJob = makeJob(1500, 80);
        cancelledJob->SetIsElongate(true);
        auto* cancelled = new XOptimizeRunnable(cancelledJob.get());
        cancelled->Cancel();
        pool.Append(cancelled);
        QSignalSpy done(&pool, &XThreadPool::SendComplete);
        pool.Start();
        // The last item may end before the wait begins: SendComplete then came on its worker already.
        QVERIFY(done.count() == 1 || done.wait(60000));
        QVERIFY(!failing->GetIsSucceeded());
        QVERIFY(failing->GetOutcome().startsWith(QStringLiteral("超出范围:长度：7000")));
        QVERIFY(!cancelled->GetIsSucceeded());
        QVERIFY(cancelledJob->GetResultList().isEmpty());
        QCOMPARE(cancelledJob->GetSourceMaterialLength(), 6000);
    }

    // 1500 mm pieces fill a 6000 bar to 75 %. Below its threshold a job is cut again over its range
    // (here only 6600), keeping 6000 as its first length; at or above it, without a threshold, with
    // a range the job chose itself, or cancelled, it is cut once.
    void thresholdRule_data()
    {
        QTest::addColumn<double>("threshold");
        QTest::addColumn<bool>("chosenRange");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("stock");
        QTest::addColumn<bool>("recut");
        QTest::newRow("no threshold") << 0.0 << false << false << 6000 << false;
        QTest::newRow("above threshold") << 0.7 << false << false << 6000 << false;
        QTest::newRow("below threshold") << 0.8 << false << false << 6600 << true;
        QTest::newRow("range chosen by the job") << 0.8 << true << false << 6600 << false;
        QTest::newRow("cancelled") << 0.8 << false << true << 6000 << false;
    }
    void thresholdRule()
    {
        QFETCH(double, threshold);
        QFETCH(bool, chosenRange);
        QFETCH(bool, cancel);
        QFETCH(int, stock);
        QFETCH(bool, recut);
        auto job = makeJob(1500, 80);
        job->SetOptimizeThreshold(threshold).SetMinElongate(6600).SetMaxElongate(6600).SetIsElongate(chosenRange);
        job->AppendParam(QStringLiteral("unitPrice"), 100.0);
        XThreadPool pool(QStringLiteral("task"), QStringLiteral("优化"));
        auto* runnable = new XOptimizeRunnable(job.get());
        if (cancel)
            runnable->Cancel();
        pool.Append(runnable);
        QSignalSpy progress(&pool, &XThreadPool::SendRunnableProgress);
        QSignalSpy done(&pool, &XThreadPool::SendComplete);
        pool.Start();
        QVERIFY(done.count() == 1 || done.wait(60000));
        QTRY_VERIFY(!progress.isEmpty() && progress.last().at(1).toInt() == 100);
        for (const QList<QVariant>& step : progress)
            QVERIFY(step.at(1).toInt() >= 0 && step.at(1).toInt() <= 100);
        QCOMPARE(job->GetSourceMaterialLength(), stock);
        QCOMPARE(job->GetIsElongate(), recut || chosenRange);
        QCOMPARE(qav::core::optimize::XPlanBarCutting::GetIsRecut(*job), recut);
        QCOMPARE(qav::core::optimize::XPlanBarCutting::RecutNotice(*job).isEmpty(), !recut);
        if (cancel)
            return;
        QVERIFY(runnable->GetIsSucceeded());
        // The plan line: the bars used, priced at the length cut again (100 for 6000, 110 for 6600).
        std::unique_ptr<qav::entity::material::XMaterialPlanEntity> line(
            qav::core::optimize::XPlanBarCutting::MakePlanLine(*job, 0, QStringLiteral("job-1")));
        QCOMPARE(line->GetLength(), double(stock));
        QCOMPARE(line->GetAmound(), double(job->GetResultSumAmound()));
        QCOMPARE(line->GetUnitPrice(), recut ? 110.0 : 100.0);
    }
};

QTEST_GUILESS_MAIN(TestOptimizeRunnable)
#include "tst_x_optimize_runnable.moc"
