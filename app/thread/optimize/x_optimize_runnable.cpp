// The thread-pool job that runs the bar cutting optimiser over one bar optimisation job.
#include "thread/optimize/x_optimize_runnable.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "tool/optimize/x_plan_bar_cutting.h"
#include <QMutexLocker>
#include <QThread>

namespace qav {

XOptimizeRunnable::XOptimizeRunnable(qav::entity::produce::XOptimizeEntity* entity) : entity_(entity) {}

QString XOptimizeRunnable::GetOutcome() const
{
    QMutexLocker locker(&mutex_);
    return outcome_;
}

void XOptimizeRunnable::run()
{
    X_LOG_DEBUG << "线程开始：ID" << QThread::currentThreadId() << "，index=" << GetIndex();
    bool succeeded = false;
    qav::core::XInfo outcome;
    if (entity_) {
        // The plan's cutting rule: a job below its threshold is cut again over variable lengths.
        succeeded = qav::core::optimize::XPlanBarCutting::Cut(
            entity_, &cancel_, &outcome, [this](int ratio) { emit SendProgress(GetIndex(), ratio); },
            [this](const QString& msg) { emit SendCommandMsg(msg); });
    }
    {
        QMutexLocker locker(&mutex_);
        outcome_ = outcome.GetInfo();
    }
    succeeded_ = succeeded;
    emit SendProgress(GetIndex(), 100);
    if (XThreadPool* pool = GetThreadPool())
        pool->RunnableComplete();
    emit SendComplete(GetIndex());
    X_LOG_DEBUG << "线程结束：ID" << QThread::currentThreadId() << "，index=" << GetIndex();
}

} // namespace qav
