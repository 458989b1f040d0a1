// The bar optimisation of an engineering job's records on the thread pool, as the job command runs
// them: 60 materials of 200 demands each, elongated stock (min 5000, max 7000, step 200: 11 stock
// lengths each). Printed: the run one record after another on one thread (the reference), the
// pooled run, the speed-up against 0.6 x min(ideal thread count, 60), and the worst delay of the GUI
// event loop while the pool runs (goal under 50 ms). Prints figures; never fails on one.
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "thread/optimize/x_optimize_runnable.h"
#include "tool/optimize/x_line_optimize.h"
#include "x_bench_quick.h"
#include "x_main_sequence.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include <sys/resource.h>

using qav::entity::produce::XOptimizeEntity;

namespace {

const int MATERIALS = qav::bench::Sized(60, 4);
const int DEMANDS = qav::bench::Sized(200, 20);

// The records of one run, equal for every run (fixed seed).
QList<XOptimizeEntity*> MakeRecords()
{
    QRandomGenerator random(57);
    QList<XOptimizeEntity*> records;
    for (int m = 0; m < MATERIALS; ++m) {
        auto* record = new XOptimizeEntity(QStringLiteral("e"), QStringLiteral("material%1").arg(m), 6000, 4, 200,
                                           false, true);
        record->SetIsElongate(true);
        record->SetMinElongate(5000);
        record->SetMaxElongate(7000);
        for (int d = 0; d < DEMANDS; ++d)
            record->AppendDemand(300 + int(random.bounded(2700)), 1 + int(random.bounded(4)), 90.0, 90.0);
        records.append(record);
    }
    return records;
}

// CPU time of the whole process (every thread), in ms.
double ProcessCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program starts: the time zone read once, no fast bins (else the workers serialise).
    qav::XMainSequence::TuneProcess();
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const int ideal = QThread::idealThreadCount();

    // The reference: the same records one after another.
    QList<XOptimizeEntity*> sequential = MakeRecords();
    QElapsedTimer clock;
    QElapsedTimer recordClock;
    double longestRecordMs = 0;
    std::vector<double> recordMs;
    double cpuBefore = ProcessCpuMs();
    clock.start();
    for (XOptimizeEntity* record : qAsConst(sequential)) {
        recordClock.start();
        qav::core::optimize::XLineOptimize optimize;
        optimize.Begin(record, nullptr);
        recordMs.push_back(recordClock.nsecsElapsed() / 1e6);
        longestRecordMs = std::max(longestRecordMs, recordMs.back());
    }
    const double referenceMs = clock.nsecsElapsed() / 1e6;
    const double referenceCpuMs = ProcessCpuMs() - cpuBefore;

    // The pool, with the GUI event loop watched by a 5 ms timer.
    QList<XOptimizeEntity*> pooled = MakeRecords();
    auto pool = std::make_unique<qav::XThreadPool>(QStringLiteral("bench"), QStringLiteral("optimize"));
    // "--threads N": a pool of N workers, for a machine whose other load leaves fewer cores free
    // (the goal line still names the ideal thread count).
    const int threadsArgument = app.arguments().indexOf(QStringLiteral("--threads"));
    if (threadsArgument > 0 && threadsArgument + 1 < app.arguments().size())
        pool->setMaxThreadCount(std::max(1, app.arguments().at(threadsArgument + 1).toInt()));
    for (XOptimizeEntity* record : qAsConst(pooled))
        pool->Append(new qav::XOptimizeRunnable(record));
    QEventLoop loop;
    QObject::connect(pool.get(), &qav::XThreadPool::SendComplete, &loop, &QEventLoop::quit);
    QTimer ticks;
    ticks.setInterval(5);
    QElapsedTimer sinceTick;
    qint64 worstGapNs = 0;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        worstGapNs = std::max(worstGapNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    cpuBefore = ProcessCpuMs();
    clock.restart();
    sinceTick.start();
    ticks.start();
    pool->Start();
    loop.exec();
    ticks.stop();
    const double pooledMs = clock.nsecsElapsed() / 1e6;
    const double pooledCpuMs = ProcessCpuMs() - cpuBefore;

    // Both runs must agree on what they cut.
    int differing = 0;
    for (int i = 0; i < MATERIALS; ++i)
        if (sequential[i]->GetResultSumAmound() != pooled[i]->GetResultSumAmound()
            || sequential[i]->GetSourceMaterialLength() != pooled[i]->GetSourceMaterialLength())
            ++differing;

    const double speedUp = referenceMs / std::max(pooledMs, 0.001);
    const double goal = 0.6 * std::min(ideal, MATERIALS);
    std::printf("bar optimisation, %d records x %d demands, elongated 5000..7000 step 200\n", MATERIALS, DEMANDS);
    std::printf("  one after another (reference): %10.1f ms\n", referenceMs);
    std::printf("  thread pool (%2d threads):      %10.1f ms\n", pool->maxThreadCount(), pooledMs);
    std::printf("  speed-up %.2f (goal %.2f = 0.6 x min(%d, %d)) %s\n", speedUp, goal, ideal, MATERIALS,
                speedUp >= goal ? "met" : "NOT met");
    // What bounds the pooled run: the work shared out evenly (idle workers take stock lengths of the
    // records still running, so the longest record no longer waits alone at the end; one stock
    // length is the unit); the CPU time the pooled run spent against the reference's shows what
    // running side by side costs.
    const int threads = pool->maxThreadCount();
    const double floorMs = referenceMs / std::max(threads, 1);
    std::printf("  longest record %.1f ms; best pooled time %.1f ms, so at most %.2f x\n", longestRecordMs, floorMs,
                referenceMs / std::max(floorMs, 0.001));
    // Whole records started in list order on the pool's workers, each taking the time it took in
    // the reference: how long the run would wait for its last records if no worker could help them.
    std::vector<double> freeAt(size_t(std::max(threads, 1)), 0.0);
    for (double ms : recordMs) {
        auto worker = std::min_element(freeAt.begin(), freeAt.end());
        *worker += ms;
    }
    const double wholeRecordsMs = *std::max_element(freeAt.begin(), freeAt.end());
    std::printf("  whole records in list order on %d workers (reference times): %.1f ms = %.2f x the even share\n",
                threads, wholeRecordsMs, wholeRecordsMs / std::max(floorMs, 0.001));
    std::printf("  CPU time pooled / reference: %.0f / %.0f ms = %.2f (1.00: no cost for running side by side)\n",
                pooledCpuMs, referenceCpuMs, pooledCpuMs / std::max(referenceCpuMs, 0.001));
    std::printf("  worst GUI event-loop gap while pooled: %.1f ms (goal < 50 ms) %s\n", worstGapNs / 1e6,
                worstGapNs < 50 * 1000000LL ? "met" : "NOT met");
    std::printf("  records whose outcome differs between the runs: %d\n", differing);
    // The machine may be shared: the load says how far the figures can be trusted.
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (loadavg.open(QIODevice::ReadOnly))
        std::printf("  load average: %s\n", loadavg.readLine().trimmed().constData());
    qDeleteAll(sequential);
    pool.reset();
    qDeleteAll(pooled);
    return 0;
}
