// Thread pool that runs a list of work items as one job with one aggregated progress.
#include "api_cpp/thread/x_thread_pool.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/thread/x_runnable.h"
#include <QMutexLocker>
#include <QThread>
#include <exception>

namespace qav {

namespace {
// The pool whose work item the current thread is running; Clear() must not wait for itself.
thread_local const XThreadPool* tl_runningPool = nullptr;
} // namespace

XThreadPool::XThreadPool(const QString& taskId, const QString& title, QObject* parent)
    : QThreadPool(parent), title_(title), taskId_(taskId)
{
    // Receivers in other threads get SendRunnableComplete queued, which needs the registered type.
    qRegisterMetaType<qav::XRunnable*>("qav::XRunnable*");
    // One core stays with the GUI thread, which paints and takes the progress while the items run:
    // with a busy worker on every core it gets only a share of one and waits tens of milliseconds
    // at a time for it.
    setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
}

XThreadPool::~XThreadPool()
{
    // Items may still be running when the owner gives up on the job: they must finish first.
    waitForDone();
    DeleteRunnables();
}

int XThreadPool::Append(XRunnable* runnable)
{
    if (!runnable || started_)
        return -1;
    progress_.append(0);
    ++appendedCount_;
    runnable->setAutoDelete(false);
    runnable->SetThreadPool(this);
    runnable->SetIndex(progress_.size() - 1);
    runnables_.append(runnable);
    const quint64 generation = generation_;
    connect(runnable, &XRunnable::SendProgress, this,
            [this, generation](int iIndex, int iStep) {
                if (generation == generation_)
                    OnRunnableProgress(iIndex, iStep);
            },
            Qt::QueuedConnection);
    connect(runnable, &XRunnable::SendCommandMsg, this, &XThreadPool::SendCommandMsg, Qt::QueuedConnection);
    return runnable->GetIndex();
}

void XThreadPool::Start()
{
    if (started_)
        return;
    started_ = true;
    if (runnables_.isEmpty()) {
        // A job without items is finished at once rather than reported as running for ever.
        emit SendComplete();
        return;
    }
    execCompleted_ = false;
    for (XRunnable* runnable : qAsConst(runnables_))
        QThreadPool::start([this, runnable] { RunItem(runnable); }, 0);
}

void XThreadPool::RunItem(XRunnable* runnable)
{
    const XThreadPool* outer = tl_runningPool;
    tl_runningPool = this;
    // An exception escaping run() would end the whole program on this worker thread: the item
    // counts as complete instead, with a message saying that it failed.
    QString failure;
    try {
        runnable->run();
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QStringLiteral("unknown exception");
    }
    if (!failure.isNull())
        ReportFailure(runnable, failure);
    // Still marked while SendComplete goes out: a directly connected receiver runs on this worker.
    CountCompleted();
    tl_runningPool = outer;
}

void XThreadPool::ReportFailure(XRunnable* runnable, const QString& failure)
{
    const QString message = QStringLiteral("线程%1执行失败：%2").arg(runnable->GetIndex()).arg(failure);
    X_LOG_WARNING << message;
    {
        QMutexLocker locker(&mutex_);
        ++failedCount_;
    }
    // The job is done with the item: its share of the progress is full, and the user is told why.
    // Both go out through the item's own signals, so they reach the pool's thread queued like every
    // other report instead of being emitted on this worker.
    emit runnable->SendProgress(runnable->GetIndex(), 100);
    emit runnable->SendCommandMsg(message);
}

int XThreadPool::GetFailedCount() const
{
    QMutexLocker locker(&mutex_);
    return failedCount_;
}

void XThreadPool::RunnableComplete()
{
    // Work items written for the older protocol still call this before their last signal; the pool
    // counts an item only once its run() has returned, so that nothing deletes an item still running.
    X_LOG_DEBUG << "线程报告完成，ID" << QThread::currentThreadId();
}

void XThreadPool::CountCompleted()
{
    bool last = false;
    {
        QMutexLocker locker(&mutex_);
        ++completedCount_;
        X_LOG_DEBUG << "线程完成，ID" << QThread::currentThreadId() << "数量加1：" << completedCount_;
        if (completedCount_ == appendedCount_) {
            execCompleted_ = true;
            last = true;
        }
    }
    // Emitted without the lock, so a receiver that asks the pool anything cannot dead-lock on it.
    if (last)
        emit SendComplete();
}

void XThreadPool::OnRunnableProgress(int iIndex, int iStep)
{
    X_LOG_DEBUG << "线程" << iIndex << "，进度" << iStep;
    if (iIndex < 0 || iIndex >= progress_.size())
        return;
    progress_[iIndex] = iStep;
    emit SendRunnableProgress(iIndex, iStep);
    qint64 sum = 0;
    for (int i = 0; i < appendedCount_ && i < progress_.size(); ++i)
        sum += progress_.at(i);
    // Division first, in double, then truncation: one item at 29 gives 28.
    const double percent = double(sum) / (double(appendedCount_) * 100.0) * 100.0;
    emit SendSumProgress(taskId_, title_, int(percent));
    if (iIndex < runnables_.size())
        emit SendRunnableComplete(runnables_.at(iIndex));
}

void XThreadPool::Clear()
{
    if (tl_runningPool == this) {
        // Waiting for the workers from inside one of them would never end.
        X_LOG_WARNING << "线程池不能在自己的工作线程中清空";
        return;
    }
    // Deleting items that a worker still runs would pull the object from under it.
    waitForDone();
    appendedCount_ = 0;
    vars_.clear();
    {
        QMutexLocker locker(&mutex_);
        completedCount_ = 0;
        failedCount_ = 0;
    }
    progress_.clear();
    DeleteRunnables();
    started_ = false;
    ++generation_;
}

void XThreadPool::DeleteRunnables()
{
    qDeleteAll(runnables_);
    runnables_.clear();
}

} // namespace qav
