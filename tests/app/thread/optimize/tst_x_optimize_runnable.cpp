// Tests of the optimisation job on a real thread pool: progress reaches the pool, the outcome is
// kept, and a cancelled job leaves its record as it was.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "thread/optimize/x_optimize_runnable.h"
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
};

QTEST_GUILESS_MAIN(TestOptimizeRunnable)
#include "tst_x_optimize_runnable.moc"
