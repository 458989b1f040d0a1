// The thread-pool job that runs the bar cutting optimiser over one bar optimisation job.
#pragma once
#include "api_cpp/thread/x_runnable.h"
#include <QMutex>
#include <QString>
#include <atomic>

namespace qav::entity::produce {
class XOptimizeEntity;
} // namespace qav::entity::produce

namespace qav {

// Cuts its job on a pool thread through the plan's bar cutting (XPlanBarCutting::Cut, which applies
// the job's threshold rule), forwards progress and messages, and keeps the run's outcome for the
// owner to read after completion. Cancel() stops the run between patterns.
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

private:
    qav::entity::produce::XOptimizeEntity* entity_ = nullptr; // not owned
    std::atomic_bool cancel_{false};
    std::atomic_bool succeeded_{false};
    mutable QMutex mutex_;
    QString outcome_;
};

} // namespace qav
