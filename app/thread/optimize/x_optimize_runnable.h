// The thread-pool job that runs the bar cutting optimiser over one bar optimisation job.
#pragma once
#include "api_cpp/thread/x_runnable.h"
#include <QElapsedTimer>
#include <QMutex>
#include <QString>
#include <atomic>

namespace qav::entity::produce {
class XOptimizeEntity;
} // namespace qav::entity::produce

namespace qav {

// Runs XLineOptimize over its job on a pool thread, forwards progress and messages, and keeps the
// run's outcome for the owner to read after completion. Cancel() stops the run between patterns.
class XOptimizeRunnable : public XRunnable
{
    Q_OBJECT
public:
    // The job is not owned; nothing else may touch it until the pool reports completion.
    explicit XOptimizeRunnable(qav::entity::produce::XOptimizeEntity* entity);

    void run() override;
    // Thread-safe: asks a running (or not yet started) optimisation to stop.
    void Cancel() { cancel_ = true; }
    bool GetIsCancelled() const { return cancel_.load(); }
    // After completion: true when the optimiser placed every demand; the message says why not.
    bool GetIsSucceeded() const { return succeeded_.load(); }
    QString GetOutcome() const;

    // Progress goes to the pool's thread (the GUI thread) as a queued event each: a report is sent
    // only when the percentage changes, and one below 100 at most every REPORT_INTERVAL_MS (the
    // optimiser's first steps follow one another within microseconds). The last, 100, always goes.
    static constexpr qint64 REPORT_INTERVAL_MS = 50;

private:
    void ReportProgress(int ratio);

    qav::entity::produce::XOptimizeEntity* entity_ = nullptr; // not owned
    int reported_ = -1;          // the last percentage sent, on the thread that runs the item
    QElapsedTimer sinceReport_; // since it was sent
    std::atomic_bool cancel_{false};
    std::atomic_bool succeeded_{false};
    mutable QMutex mutex_;
    QString outcome_;
};

} // namespace qav
