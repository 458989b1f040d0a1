// Thread priority: a lowered thread runs as a batch thread at a nice value of at least 10.
#include "api_cpp/thread/x_thread_priority.h"
#include <QtTest>
#include <thread>
#if defined(__linux__)
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using qav::XThreadPriority;

class TestXThreadPriority : public QObject
{
    Q_OBJECT
private slots:
    // The thread starts at the given nice value; afterwards it is a batch thread at the expected one.
    void lowersOnlyTheCallingThread_data()
    {
        QTest::addColumn<int>("startNice");
        QTest::addColumn<int>("expectedNice");
        QTest::newRow("ordinary thread") << 0 << XThreadPriority::BACKGROUND_NICE;
        QTest::newRow("already nicer") << 15 << 15;
    }
    void lowersOnlyTheCallingThread()
    {
#if !defined(__linux__)
        QSKIP("thread priorities are read through Linux calls");
#else
        QFETCH(int, startNice);
        QFETCH(int, expectedNice);
        const id_t mainTid = static_cast<id_t>(syscall(SYS_gettid));
        const int mainNice = getpriority(PRIO_PROCESS, mainTid);
        const int mainPolicy = sched_getscheduler(0);
        if (mainNice > startNice)
            QSKIP("the test runs nicer than the case's start");
        bool lowered = false;
        int nice = -100;
        int policy = -1;
        std::thread worker([&] {
            const id_t tid = static_cast<id_t>(syscall(SYS_gettid));
            setpriority(PRIO_PROCESS, tid, startNice);
            lowered = XThreadPriority::LowerCurrentThread();
            nice = getpriority(PRIO_PROCESS, tid);
            policy = sched_getscheduler(0);
        });
        worker.join();
        QVERIFY(lowered);
        QCOMPARE(nice, expectedNice);
        QCOMPARE(policy, int(SCHED_BATCH));
        // The thread that started the worker keeps its own priority.
        QCOMPARE(getpriority(PRIO_PROCESS, mainTid), mainNice);
        QCOMPARE(sched_getscheduler(0), mainPolicy);
#endif
    }
};

QTEST_GUILESS_MAIN(TestXThreadPriority)
#include "tst_x_thread_priority.moc"
