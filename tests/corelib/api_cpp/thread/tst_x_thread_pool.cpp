// Thread pool: item bookkeeping, progress aggregation, completion, clearing and load from several threads.
#include "api_cpp/thread/x_base_thread.h"
#include "api_cpp/thread/x_runnable.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "x_test_database.h"
#include <QSignalSpy>
#include <QtTest>
#include <QEventLoop>
#include <atomic>
#include <functional>
#include <mutex>
#include <numeric>
#include <stdexcept>

using qav::XRunnable;
using qav::XThreadPool;

namespace {

// Reports the given steps, then follows the completion protocol of work items: progress 100,
// RunnableComplete on the pool, SendComplete. Optionally lingers after RunnableComplete.
class StepRunnable : public XRunnable
{
public:
    // deletedWhileRunning is borrowed and may be null; a caller that passes it declares the
    // counter before the pool, so it outlives the items. With reportComplete false the item ends
    // without progress 100, RunnableComplete or SendComplete.
    StepRunnable(QVector<int> steps, int lingerMs = 0, std::atomic<int>* deletedWhileRunning = nullptr,
                 bool reportComplete = true)
        : steps_(std::move(steps)), lingerMs_(lingerMs), deletedWhileRunning_(deletedWhileRunning),
          reportComplete_(reportComplete) {}
    // Counts a deletion that happens between the start and the end of run(); the tests expect this
    // counter to stay 0.
    ~StepRunnable() override
    {
        if (running_ && deletedWhileRunning_)
            ++*deletedWhileRunning_;
    }
    void run() override
    {
        running_ = true;
        // GetIndex is the number that Append gave the item, so a report names its item only after
        // the item was appended.
        for (int step : steps_)
            emit SendProgress(GetIndex(), step);
        emit SendCommandMsg(QStringLiteral("item %1").arg(GetIndex()));
        // The 100 here comes on top of the given steps: an item built with {10, 50} sends three
        // reports, and the tests count on steps plus one.
        if (reportComplete_) {
            emit SendProgress(GetIndex(), 100);
            GetThreadPool()->RunnableComplete();
        }
        // Keeps run() open after RunnableComplete, so a pool that took that call for the end of
        // the item would complete or delete too early and be caught.
        if (lingerMs_ > 0)
            QThread::msleep(lingerMs_);
        // Counts finished runs, not steps: the value is 1 after one run and would be 2 if the pool
        // ran the item twice.
        ++finishedSteps_;
        if (reportComplete_)
            emit SendComplete(GetIndex());
        // Cleared as the last act of run(), after SendComplete, so that the flag covers everything
        // the item still does with its own members.
        running_ = false;
    }
    // Atomic because a completion handler and the destructor may read it on another thread than
    // the one in run().
    std::atomic<bool> running_{false};
    std::atomic<int> finishedSteps_{0};

private:
    QVector<int> steps_;
    int lingerMs_;
    std::atomic<int>* deletedWhileRunning_;
    bool reportComplete_;
};

// Reports some progress, optionally completes by the protocol, then throws.
class ThrowingRunnable : public XRunnable
{
public:
    // Other throws an int, which no handler for std::exception catches, so the pool also has to
    // deal with exceptions of unknown type.
    enum Kind { StdException, Other };
    ThrowingRunnable(Kind kind, bool completeFirst) : kind_(kind), completeFirst_(completeFirst) {}
    void run() override
    {
        emit SendProgress(GetIndex(), 30);
        // Completing first and throwing afterwards gives the pool two reasons to count the same
        // item; it must count it once.
        if (completeFirst_) {
            emit SendProgress(GetIndex(), 100);
            GetThreadPool()->RunnableComplete();
        }
        if (kind_ == StdException)
            throw std::runtime_error("bad bar length");
        throw 42;
    }

private:
    Kind kind_;
    bool completeFirst_;
};

// Runs the given function as its work.
class FunctionRunnable : public XRunnable
{
public:
    // Sends no progress and never calls RunnableComplete, so a job of such items completes only
    // because the pool notices the end of run().
    explicit FunctionRunnable(std::function<void()> work) : work_(std::move(work)) {}
    void run() override { work_(); }

private:
    std::function<void()> work_;
};

} // namespace

// Most checks after Start use QTRY_COMPARE, because reports are queued and reach the pool only
// while this thread's event loop runs; waitForDone blocks without running it.
class TestXThreadPool : public QObject
{
    Q_OBJECT
private slots:
    void newPoolIsIdle()
    {
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        // A pool that has never started counts as completed, the same state as after a finished
        // job or after Clear.
        QVERIFY(pool.GetIsExecCompleted());
        QCOMPARE(pool.Size(), 0);
        // A null item is refused with -1 and takes no index.
        QCOMPARE(pool.Append(nullptr), -1);
        QCOMPARE(pool.Size(), 0);
    }

    void appendGivesIndicesAndStartClosesThePool()
    {
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        QSignalSpy complete(&pool, &XThreadPool::SendComplete);
        QVector<StepRunnable*> items;
        // Append numbers the items from 0 and ties each to the pool. autoDelete must be off:
        // otherwise QThreadPool would delete an item after its run, and the loop further down
        // still reads finishedSteps_.
        for (int i = 0; i < 3; ++i) {
            items.append(new StepRunnable({}));
            QCOMPARE(pool.Append(items.last()), i);
            QCOMPARE(items.last()->GetIndex(), i);
            QCOMPARE(items.last()->GetThreadPool(), &pool);
            QVERIFY(!items.last()->autoDelete());
        }
        pool.Start();
        // Start closes the list, so an item appended later gets -1, keeps out of the job and
        // leaves the size at 3.
        auto* late = new StepRunnable({});
        QCOMPARE(pool.Append(late), -1);
        delete late; // refused, so still the caller's
        QCOMPARE(pool.Size(), 3);
        pool.Start(); // started already: nothing runs twice
        pool.waitForDone();
        QTRY_COMPARE(complete.count(), 1);
        // Read before Clear, because the item pointers must not be used once the pool has dropped
        // its items.
        for (StepRunnable* item : items)
            QCOMPARE(item->finishedSteps_.load(), 1);
        QVERIFY(pool.GetIsExecCompleted());
        pool.Clear();
        QVERIFY(pool.GetIsExecCompleted());
        QCOMPARE(pool.Size(), 0);
    }

    void progressAggregation_data()
    {
        // The expected value is the mean over all items, cut to an integer: 33 and 0 give 16.5 and
        // so 16. The single 29 and 57 fix the double arithmetic as well: 29 / 100.0 * 100 is
        // 28.999999999999996 and becomes 28, while 99 stays 99. Rounding instead of cutting would
        // break these rows.
        QTest::addColumn<QVector<int>>("steps");
        QTest::addColumn<int>("expected");
        QTest::newRow("100 50 0") << QVector<int>{100, 50, 0} << 50;
        QTest::newRow("33 0") << QVector<int>{33, 0} << 16;
        QTest::newRow("single 99") << QVector<int>{99} << 99;
        QTest::newRow("single 29") << QVector<int>{29} << 28;
        QTest::newRow("single 57") << QVector<int>{57} << 56;
        QTest::newRow("all done") << QVector<int>{100, 100, 100, 100} << 100;
    }

    void progressAggregation()
    {
        QFETCH(QVector<int>, steps);
        QFETCH(int, expected);
        XThreadPool pool(QStringLiteral("task-1"), QStringLiteral("Optimising"));
        QSignalSpy sum(&pool, &XThreadPool::SendSumProgress);
        QSignalSpy single(&pool, &XThreadPool::SendRunnableProgress);
        QSignalSpy itemSignal(&pool, &XThreadPool::SendRunnableComplete);
        QVector<StepRunnable*> items;
        // The pool is never started here; the items serve only as senders, and the test emits
        // their progress itself in a known order.
        for (int i = 0; i < steps.size(); ++i) {
            items.append(new StepRunnable({}));
            pool.Append(items.last());
        }
        // Reports reach the pool through queued connections, as from worker threads.
        for (int i = 0; i < steps.size(); ++i)
            emit items[i]->SendProgress(i, steps[i]);
        // Sender and pool live on one thread, where an automatic connection would deliver at once.
        // A count of 0 shows that the connection is queued explicitly.
        QCOMPARE(sum.count(), 0);
        QTRY_COMPARE(sum.count(), steps.size());
        // Only the last sum is compared, since the earlier ones are taken while some items have
        // not reported yet.
        const QList<QVariant> last = sum.last();
        QCOMPARE(last.at(0).toString(), QStringLiteral("task-1"));
        QCOMPARE(last.at(1).toString(), QStringLiteral("Optimising"));
        QCOMPARE(last.at(2).toInt(), expected);
        // The per-item signal carries the index and the raw percentage of the reporter, not the
        // mean.
        QCOMPARE(single.last().at(0).toInt(), steps.size() - 1);
        QCOMPARE(single.last().at(1).toInt(), steps.last());
        // One SendRunnableComplete per progress report, carrying the reporting item.
        QCOMPARE(itemSignal.count(), steps.size());
        QCOMPARE(itemSignal.last().at(0).value<XRunnable*>(), items.last());
    }

    void signalsArriveOnThePoolsThread()
    {
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        QSet<QThread*> progressThreads;
        QStringList messages;
        // A direct connection runs the lambda on whichever thread emits, so the set records the
        // emitting threads and not the receiver's.
        connect(&pool, &XThreadPool::SendSumProgress, this,
                [&](const QString&, const QString&, int) { progressThreads.insert(QThread::currentThread()); },
                Qt::DirectConnection);
        connect(&pool, &XThreadPool::SendCommandMsg, this,
                [&](const QString& msg) {
                    progressThreads.insert(QThread::currentThread());
                    messages.append(msg);
                },
                Qt::DirectConnection);
        QSignalSpy sum(&pool, &XThreadPool::SendSumProgress);
        for (int i = 0; i < 8; ++i)
            pool.Append(new StepRunnable({10, 50}));
        pool.Start();
        // While the caller blocks in waitForDone, reports wait in its event queue.
        pool.waitForDone();
        // Each of the 8 items sends 10, 50 and 100, which makes 24 sums; they are delivered while
        // QTRY_COMPARE runs the event loop.
        QTRY_COMPARE(sum.count(), 8 * 3);
        QTRY_COMPARE(messages.size(), 8);
        // Comparing the whole set shows that no report was emitted from a worker, not merely that
        // some came from the pool's thread.
        QCOMPARE(progressThreads, QSet<QThread*>{pool.thread()});
        QCOMPARE(sum.last().at(2).toInt(), 100);
        // Items end in any order, so the messages are sorted first; with indices 0 to 7 the text
        // order is also the number order.
        messages.sort();
        QCOMPARE(messages.first(), QStringLiteral("item 0"));
    }

    // A work item that throws ends neither the program nor the job: it counts as complete (once,
    // even after completing by the protocol), the failure is logged and announced, and the pool
    // can be cleared and used again.
    void throwingItemsCompleteWithAFailureMessage()
    {
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        QSignalSpy complete(&pool, &XThreadPool::SendComplete);
        QSignalSpy messages(&pool, &XThreadPool::SendCommandMsg);
        QSignalSpy sum(&pool, &XThreadPool::SendSumProgress);
        pool.Append(new StepRunnable({40}));
        pool.Append(new ThrowingRunnable(ThrowingRunnable::StdException, false));
        pool.Append(new ThrowingRunnable(ThrowingRunnable::Other, true));
        // Created before Start so that no failure line of a worker can be missed.
        qav::test::XStatementCounter log; // captures the workers' log lines under its own lock
        pool.Start();
        pool.waitForDone();
        QTRY_COMPARE(complete.count(), 1);
        QVERIFY(pool.GetIsExecCompleted());
        // Items 1 and 2 fail; item 2 counts as failed although it had already completed by the
        // protocol.
        QCOMPARE(pool.GetFailedCount(), 2);
        // One message per item: the ordinary text of item 0 and one failure text for each thrower.
        QTRY_COMPARE(messages.count(), 3);
        QStringList texts;
        for (const QList<QVariant>& arguments : messages)
            texts.append(arguments.at(0).toString());
        texts.sort();
        // The text names the item's index and the what() of a std::exception, or a fixed wording
        // for other types. The extra parentheses keep the commas of the list from splitting the
        // macro's arguments.
        QCOMPARE(texts, (QStringList{"item 0", "线程1执行失败：bad bar length", "线程2执行失败：unknown exception"}));
        // Item 1 reported 30 and then threw, so a final mean of 100 shows that the pool counts a
        // failed item as fully done.
        QTRY_COMPARE(sum.last().at(2).toInt(), 100);
        // Leaves time for a second completion to turn up; without the wait the next line could
        // pass before a duplicate had arrived.
        QTest::qWait(50);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(log.GetLogLines().filter(QStringLiteral("执行失败")).size(), 2);

        // Clear also resets the failure count, so the next job starts from 0 and ends with 1
        // rather than 3.
        pool.Clear();
        QCOMPARE(pool.GetFailedCount(), 0);
        pool.Append(new ThrowingRunnable(ThrowingRunnable::StdException, false));
        pool.Start();
        // The spy keeps counting across jobs: 1 from the first and 1 from this one.
        QTRY_COMPARE(complete.count(), 2);
        QCOMPARE(pool.GetFailedCount(), 1);
    }

    // A completion handler that clears the pool must not delete an item that is still in its run().
    void completionCountsOnlyFinishedRuns()
    {
        std::atomic<int> deletedWhileRunning{0};
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        // The -1 tells a handler that never ran from one that found no item running.
        int stillRunningAtCompletion = -1;
        QVector<StepRunnable*> items;
        for (int i = 0; i < 3; ++i) {
            // The item stays in run() for 100 ms after RunnableComplete, which gives a completion
            // sent too early a wide window to show.
            items.append(new StepRunnable({}, 100, &deletedWhileRunning));
            pool.Append(items.last());
        }
        // Runs directly at the moment of the signal, while the items still exist; the queued Clear
        // connected below can only follow later.
        connect(&pool, &XThreadPool::SendComplete, this,
                [&] {
                    stillRunningAtCompletion = 0;
                    for (StepRunnable* item : items)
                        stillRunningAtCompletion += item->running_ ? 1 : 0;
                },
                Qt::DirectConnection);
        // Queued to this object's thread, so Clear runs in the test's event loop and not on a
        // worker, where it would be refused.
        connect(&pool, &XThreadPool::SendComplete, this, [&pool] { pool.Clear(); }, Qt::QueuedConnection);
        pool.Start();
        QTRY_COMPARE(pool.Size(), 0);
        QCOMPARE(stillRunningAtCompletion, 0);
        QCOMPARE(deletedWhileRunning.load(), 0);
    }

    // A receiver connected directly runs on the last worker: clearing there is refused, not a dead-lock.
    void clearFromAWorkerIsRefused()
    {
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        for (int i = 0; i < 3; ++i)
            pool.Append(new StepRunnable({}));
        // Atomic because the handler may write it on a worker; -1 stands until the handler has
        // run.
        std::atomic<int> sizeAfterClear{-1};
        connect(&pool, &XThreadPool::SendComplete, this,
                [&pool, &sizeAfterClear] {
                    pool.Clear();
                    sizeAfterClear = pool.Size();
                },
                Qt::DirectConnection);
        // Besides silencing the warning, this makes the test fail if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("线程池不能在自己的工作线程中清空"));
        pool.Start();
        // The time limit turns a dead-lock into a failed check instead of a test that hangs.
        QVERIFY(pool.waitForDone(10000));
        // The refused Clear left all three items in place; the same call from the test's thread
        // then empties the pool.
        QCOMPARE(sizeAfterClear.load(), 3);
        pool.Clear();
        QCOMPARE(pool.Size(), 0);
    }

    void itemThatNeverReportsStillCompletes()
    {
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        QSignalSpy complete(&pool, &XThreadPool::SendComplete);
        // This item stops at 20 and never calls RunnableComplete, yet the end of its run() has to
        // count.
        pool.Append(new StepRunnable({20}, 0, nullptr, false));
        pool.Append(new StepRunnable({}));
        pool.Start();
        pool.waitForDone();
        QTRY_COMPARE(complete.count(), 1);
        QVERIFY(pool.GetIsExecCompleted());
    }

    void emptyJobCompletesAtOnce()
    {
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        QSignalSpy complete(&pool, &XThreadPool::SendComplete);
        // With no items there is no worker to finish the job, so Start itself emits the signal;
        // the count is checked without running the event loop.
        pool.Start();
        QCOMPARE(complete.count(), 1);
        QVERIFY(pool.GetIsExecCompleted());
    }

    void clearWaitsForRunningItemsAndDropsTheirLateReports()
    {
        std::atomic<int> deletedWhileRunning{0};
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        QSignalSpy sum(&pool, &XThreadPool::SendSumProgress);
        for (int i = 0; i < 4; ++i)
            pool.Append(new StepRunnable({40}, 80, &deletedWhileRunning));
        pool.Start();
        // Clear has to block until every run() has returned; deleting an item earlier would raise
        // the counter through its destructor.
        pool.Clear(); // items are still sleeping in their run()
        QCOMPARE(deletedWhileRunning.load(), 0);
        QCOMPARE(pool.Size(), 0);
        // The job is re-used; the old job's queued reports must not count for the new one.
        pool.Append(new StepRunnable({}));
        // Delivers whatever the four old items queued (40 and 100 each); none of it may become a
        // sum of the new job.
        QCoreApplication::processEvents();
        QCOMPARE(sum.count(), 0);
        pool.Start();
        pool.waitForDone();
        // The new item has no steps and sends only its 100, so exactly one sum is due; a stale
        // report would make it more.
        QTRY_COMPARE(sum.count(), 1);
        QCOMPARE(sum.last().at(2).toInt(), 100);
    }

    // Items run side by side on all cores but one: that one stays with the GUI thread.
    void itemsLeaveOneCoreToTheGuiThread()
    {
        const int cores = QThread::idealThreadCount();
        std::atomic<int> running{0};
        std::atomic<int> peak{0};
        // A local class cannot use the function's local variables directly, hence the references
        // handed in.
        class XCountingRunnable : public XRunnable
        {
        public:
            XCountingRunnable(std::atomic<int>& running, std::atomic<int>& peak) : running_(running), peak_(peak) {}
            void run() override
            {
                const int now = ++running_;
                // Raises the peak to now unless it is already higher. A failed exchange reloads
                // seen: with now 3 and seen 2, if another thread has stored 4 meanwhile, seen
                // becomes 4 and the loop ends.
                for (int seen = peak_.load(); now > seen && !peak_.compare_exchange_weak(seen, now);) {
                }
                // Holds the item long enough for the others to overlap with it; without the sleep
                // the peak could stay below the limit.
                QThread::msleep(40);
                --running_;
            }

        private:
            std::atomic<int>& running_;
            std::atomic<int>& peak_;
        };
        XThreadPool pool(QStringLiteral("cores"), QStringLiteral("title"));
        // Three items per core are more than the pool may run at once: on 8 cores 24 items compete
        // for 7 places.
        for (int i = 0; i < 3 * cores; ++i)
            pool.Append(new XCountingRunnable(running, peak));
        QSignalSpy complete(&pool, &XThreadPool::SendComplete);
        pool.Start();
        // wait() returns false if the signal came before it was called, so the count is checked as
        // well.
        QVERIFY(complete.wait(20000) || complete.count() == 1);
        // On a single core the pool still needs one worker, hence the lower bound of 1.
        QCOMPARE(peak.load(), qMax(1, cores - 1));
    }

    void sharedValues()
    {
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        QVERIFY(!pool.GetVar(QStringLiteral("missing")).isValid());
        QVERIFY(!pool.GetIsContains(QStringLiteral("k")));
        pool.AppendVar(QStringLiteral("k"), 1);
        // A second value under the same key replaces the first, even with another type.
        pool.AppendVar(QStringLiteral("k"), QStringLiteral("second"));
        QVERIFY(pool.GetIsContains(QStringLiteral("k")));
        QCOMPARE(pool.GetVar(QStringLiteral("k")).toString(), QStringLiteral("second"));
        // Shared values belong to the job and go with its items.
        pool.Clear();
        QVERIFY(!pool.GetIsContains(QStringLiteral("k")));
    }

    // Several threads each run their own job of many items, with their own event loop.
    void stressFromSeveralThreads()
    {
        constexpr int threadCount = 4;
        constexpr int itemsPerJob = 100;
        std::atomic<int> completions{0};
        std::atomic<int> finalSums{0};
        QVector<QThread*> threads;
        for (int t = 0; t < threadCount; ++t) {
            // Capturing by reference works because every thread is waited for before the
            // function's locals go.
            threads.append(QThread::create([&] {
                // Created on the new thread, so its queued reports go to that thread's event loop.
                XThreadPool pool(QStringLiteral("stress"), QStringLiteral("title"));
                pool.setMaxThreadCount(4);
                int lastSum = -1;
                int reports = 0;
                QEventLoop loop;
                QObject::connect(&pool, &XThreadPool::SendSumProgress, &loop,
                                 [&](const QString&, const QString&, int p) {
                                     lastSum = p;
                                     // Each item sends its two steps and 100, so the loop ends
                                     // after 300 reports; a lost report would keep it running
                                     // until the wait below times out.
                                     if (++reports == itemsPerJob * 3)
                                         loop.quit();
                                 });
                // Direct, so a completion counts at once on whichever thread emits it and needs no
                // event loop; therefore the counter is atomic.
                QObject::connect(&pool, &XThreadPool::SendComplete, &loop, [&] { ++completions; },
                                 Qt::DirectConnection);
                for (int i = 0; i < itemsPerJob; ++i)
                    pool.Append(new StepRunnable({i % 100, 50}));
                pool.Start();
                // Reports queued since Start are still waiting and are delivered here. The quit
                // comes from a delivered report, so it cannot precede exec().
                loop.exec();
                pool.waitForDone();
                // Once every item's final 100 has been counted, the last mean must be 100,
                // whatever the order of the items.
                if (lastSum == 100)
                    ++finalSums;
            }));
        }
        for (QThread* thread : threads)
            thread->start();
        for (QThread* thread : threads) {
            QVERIFY(thread->wait(120000));
            delete thread;
        }
        QCOMPARE(completions.load(), threadCount);
        QCOMPARE(finalSums.load(), threadCount);
    }

    // Shared tasks: each runs once, the ordered reports come on the calling thread in order and only
    // after their task and all before it have ended; off a pool everything runs in order on the
    // caller, in a pool with idle workers those take tasks too.
    void sharedTasksRunOnceAndReportInOrder_data()
    {
        QTest::addColumn<bool>("inPool");
        QTest::newRow("off a pool") << false;
        QTest::newRow("in a pool of idle workers") << true;
    }
    void sharedTasksRunOnceAndReportInOrder()
    {
        QFETCH(bool, inPool);
        constexpr int count = 40;
        std::mutex mutex;
        QVector<int> runs(count, 0);
        QVector<int> ended(count, 0);
        QSet<QThread*> taskThreads;
        QStringList trace;
        QVector<int> reported;
        bool reportedEarly = false;
        bool reportedElsewhere = false;
        QThread* caller = nullptr;
        const auto body = [&] {
            // Taken inside the body, because in a pool the caller of RunShared is the worker that
            // runs the item, not the test's thread.
            caller = QThread::currentThread();
            XThreadPool::RunShared(
                count,
                [&](int i) {
                    // In the pool each task lasts a little, so that idle workers have time to join
                    // before the caller has done all 40.
                    QThread::msleep(inPool ? 3 : 0);
                    std::lock_guard<std::mutex> lock(mutex);
                    ++runs[i];
                    ended[i] = 1;
                    taskThreads.insert(QThread::currentThread());
                    // Only the first three tasks are traced, which is enough to show the order and
                    // keeps the comparison short.
                    if (i < 3)
                        trace.append(QStringLiteral("t%1").arg(i));
                },
                [&](int i) {
                    std::lock_guard<std::mutex> lock(mutex);
                    reportedElsewhere = reportedElsewhere || QThread::currentThread() != caller;
                    // Report i requires tasks 0 to i to have ended, not just task i, so all of
                    // them are checked.
                    for (int k = 0; k <= i; ++k)
                        reportedEarly = reportedEarly || !ended[k];
                    reported.append(i);
                    if (i < 3)
                        trace.append(QStringLiteral("o%1").arg(i));
                });
        };
        if (inPool) {
            XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
            pool.setMaxThreadCount(4);
            pool.Append(new FunctionRunnable(body));
            QSignalSpy complete(&pool, &XThreadPool::SendComplete);
            pool.Start();
            QVERIFY(complete.wait(20000));
            pool.waitForDone();
            QVERIFY2(taskThreads.size() > 1, "idle workers take tasks");
        } else {
            // Without a pool the caller does everything, and each report follows its task
            // directly: t0, o0, t1, o1.
            body();
            QCOMPARE(taskThreads, QSet<QThread*>{QThread::currentThread()});
            QCOMPARE(trace, (QStringList{"t0", "o0", "t1", "o1", "t2", "o2"}));
        }
        QCOMPARE(runs, QVector<int>(count, 1));
        // Each index once and in rising order, 0 to 39.
        QVector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        QCOMPARE(reported, order);
        QVERIFY(!reportedEarly);
        QVERIFY(!reportedElsewhere);
    }

    // A task that throws: the caller gets the exception only once no task runs any more; tasks not
    // begun by then are left out, and no report goes out past the failed one.
    void sharedTaskExceptionReachesTheCaller()
    {
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        pool.setMaxThreadCount(4);
        std::atomic<int> running{0};
        std::atomic<int> started{0};
        int runningAtCatch = -1;
        QString caught;
        QVector<int> reported;
        pool.Append(new FunctionRunnable([&] {
            try {
                XThreadPool::RunShared(
                    200,
                    [&](int i) {
                        // The count goes down again before the throw, so a value above 0 in the
                        // handler can only mean that another task is still running.
                        ++running;
                        ++started;
                        QThread::msleep(5);
                        --running;
                        if (i == 3)
                            throw std::runtime_error("bad length");
                    },
                    [&](int i) { reported.append(i); });
            } catch (const std::runtime_error& error) {
                runningAtCatch = running.load();
                caught = QString::fromLatin1(error.what());
            }
        }));
        QSignalSpy complete(&pool, &XThreadPool::SendComplete);
        pool.Start();
        QVERIFY(complete.wait(20000));
        pool.waitForDone();
        QCOMPARE(caught, QStringLiteral("bad length"));
        QCOMPARE(runningAtCatch, 0);
        // Task 3 fails early, so at least some of the 200 tasks must never have begun.
        QVERIFY(started.load() < 200);
        // The item catches the exception itself; the pool sees an ordinary end and counts no
        // failure.
        QCOMPARE(pool.GetFailedCount(), 0);
        // The reports form an unbroken run from 0 and stop before task 3, so at most 0, 1 and 2
        // are there.
        for (int k = 0; k < reported.size(); ++k)
            QCOMPARE(reported[k], k);
        QVERIFY(reported.size() <= 3);
    }

    // Fewer items than workers: the workers without an item help the one that shares, and the job
    // still ends with one completion once its items have ended.
    void workersWithoutItemsEndWithTheJob()
    {
        XThreadPool pool(QStringLiteral("t"), QStringLiteral("title"));
        pool.setMaxThreadCount(6);
        std::atomic<int> tasks{0};
        // Each item shares 30 tasks among up to six workers, 60 in all. The ordered report is left
        // out, as it is optional.
        for (int i = 0; i < 2; ++i)
            pool.Append(new FunctionRunnable([&] { XThreadPool::RunShared(30, [&](int) { QThread::msleep(1); ++tasks; }); }));
        QSignalSpy complete(&pool, &XThreadPool::SendComplete);
        pool.Start();
        QVERIFY(complete.wait(20000));
        QVERIFY(pool.waitForDone(20000));
        QCOMPARE(tasks.load(), 60);
        QCOMPARE(complete.count(), 1);
        // The helpers must have left the old job fully, so that the next one runs its single item
        // and brings the task count to 61.
        pool.Clear();
        pool.Append(new FunctionRunnable([&] { ++tasks; }));
        pool.Start();
        QTRY_COMPARE(complete.count(), 2);
        QCOMPARE(tasks.load(), 61);
    }

    void baseThreadHooksFailUntilOverridden()
    {
        // The hooks return false by default, so a thread that forgets to override one reports
        // failure rather than success.
        qav::thread::XBaseThread thread;
        qav::core::XInfo info;
        QVERIFY(!thread.InitData(info));
        QVERIFY(!thread.SaveData(info));
    }
};

// Starts a core application without a GUI; the queued signals need its event loop.
QTEST_GUILESS_MAIN(TestXThreadPool)
#include "tst_x_thread_pool.moc"
