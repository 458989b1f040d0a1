// The thread-pool job that runs the bar cutting optimiser over one bar optimisation job.
#include "thread/optimize/x_optimize_runnable.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "tool/optimize/x_line_optimize.h"
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QStringList>
#include <QThread>

namespace qav {

namespace {
// The shortest time between two progress reports of one job while it runs.
constexpr qint64 REPORT_INTERVAL_MS = 100;
} // namespace

XOptimizeRunnable::XOptimizeRunnable(qav::entity::produce::XOptimizeEntity* entity) : entity_(entity) {}

QString XOptimizeRunnable::GetOutcome() const
{
    QMutexLocker locker(&mutex_);
    return outcome_;
}

void XOptimizeRunnable::run()
{
    X_LOG_DEBUG << "线程开始：ID" << QThread::currentThreadId() << "，index=" << GetIndex();
    // The optimiser reports a dozen steps and messages per job. Each report sent from the worker
    // is one event the GUI thread takes and frees, and freeing memory that a busy worker's heap
    // holds waits for that worker's heap lock: with hundreds of short jobs on every core the GUI
    // thread stalled for a tenth of a second and more. The reports are gathered here instead and
    // go to this item's own thread in one event: while the job runs at most one per
    // REPORT_INTERVAL_MS, and the rest (every message and the final 100) when it ends. Every
    // message still arrives, in order; only intermediate percentages a later one replaces are
    // skipped.
    int percent = -1;
    QStringList messages;
    QElapsedTimer sinceReport;
    const auto report = [this, &percent, &messages, &sinceReport] {
        if (percent < 0 && messages.isEmpty())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, percent, messages] {
                if (percent >= 0)
                    emit SendProgress(GetIndex(), percent);
                for (const QString& message : messages)
                    emit SendCommandMsg(message);
            },
            Qt::QueuedConnection);
        percent = -1;
        messages.clear();
        sinceReport.start();
    };
    sinceReport.start();
    bool succeeded = false;
    qav::core::XInfo outcome;
    if (entity_) {
        qav::core::optimize::XLineOptimize optimize;
        connect(&optimize, &qav::core::optimize::XLineOptimize::SendProgressOf, this,
                [&](int ratio) {
                    percent = ratio;
                    if (sinceReport.elapsed() >= REPORT_INTERVAL_MS)
                        report();
                },
                Qt::DirectConnection);
        connect(&optimize, &qav::core::optimize::XLineOptimize::SendCommandMsg, this,
                [&](const QString& msg) { messages.append(msg); }, Qt::DirectConnection);
        succeeded = optimize.Begin(entity_, &cancel_, &outcome);
    }
    {
        QMutexLocker locker(&mutex_);
        outcome_ = outcome.GetInfo();
    }
    succeeded_ = succeeded;
    // Sent before the completion, which the pool reports from this worker: the owner receives the
    // job's last messages and its 100 before it learns that the job is done.
    percent = 100;
    report();
    if (XThreadPool* pool = GetThreadPool())
        pool->RunnableComplete();
    emit SendComplete(GetIndex());
    X_LOG_DEBUG << "线程结束：ID" << QThread::currentThreadId() << "，index=" << GetIndex();
}

} // namespace qav
