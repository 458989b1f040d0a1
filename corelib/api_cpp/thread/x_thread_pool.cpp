// Thread pool that runs a list of work items as one job with one aggregated progress.
#include "api_cpp/thread/x_thread_pool.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/thread/x_runnable.h"
#include <QMutexLocker>
#include <QThread>
#include <algorithm>
#include <exception>

namespace qav {

namespace {
// The pool whose work item the current thread is running; Clear() must not wait for itself.
thread_local XThreadPool* tl_runningPool = nullptr;
} // namespace

// Tasks one call of RunShared offers; guarded by the pool's shareMutex_. Lives on the offering
// worker's stack until every taken task has ended.
struct XThreadPool::XSharedBatch
{
    const std::function<void(int)>* task = nullptr;
    const std::function<void(int)>* ordered = nullptr;
    int count = 0;
    int next = 0;    // the next task to take
    int running = 0; // taken and not yet ended
    std::vector<char> ended;
    std::exception_ptr error;
    std::condition_variable changed;

    bool IsOpen() const { return next < count && !error; }
};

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
    nextItem_ = 0;
    {
        std::lock_guard<std::mutex> lock(shareMutex_);
        jobEnded_ = false;
    }
    // Every worker takes the items in list order; one with no item left helps the running ones
    // through RunShared, so a job of fewer items than workers still uses every worker.
    const int workers = qMax(1, maxThreadCount());
    for (int w = 0; w < workers; ++w)
        QThreadPool::start([this] { WorkLoop(); }, 0);
}

void XThreadPool::WorkLoop()
{
    XThreadPool* outer = tl_runningPool;
    tl_runningPool = this;
    for (int i = nextItem_++; i < runnables_.size(); i = nextItem_++)
        RunItem(runnables_.at(i));
    HelpUntilDone();
    tl_runningPool = outer;
}

void XThreadPool::HelpUntilDone()
{
    std::unique_lock<std::mutex> lock(shareMutex_);
    while (!jobEnded_) {
        const auto open = std::find_if(batches_.cbegin(), batches_.cend(), [](const XSharedBatch* b) { return b->IsOpen(); });
        if (open == batches_.cend()) {
            ++idleHelpers_;
            shareWake_.wait(lock);
            --idleHelpers_;
            continue;
        }
        TakeAndRun(**open, lock);
    }
}

void XThreadPool::RunUnlocked(const std::function<void(int)>& call, int index, XSharedBatch& batch,
                              std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    std::exception_ptr error;
    try {
        call(index);
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    if (error && !batch.error)
        batch.error = error;
}

void XThreadPool::TakeAndRun(XSharedBatch& batch, std::unique_lock<std::mutex>& lock)
{
    const int index = batch.next++;
    ++batch.running;
    RunUnlocked(*batch.task, index, batch, lock);
    --batch.running;
    batch.ended[size_t(index)] = 1;
    // Under the lock: once it is released the offering worker may return and end the batch.
    batch.changed.notify_all();
}

bool XThreadPool::GetCanShare()
{
    return tl_runningPool && tl_runningPool->maxThreadCount() > 1;
}

void XThreadPool::RunShared(int count, const std::function<void(int)>& task, const std::function<void(int)>& ordered)
{
    XThreadPool* pool = tl_runningPool;
    if (count < 2 || !GetCanShare()) {
        for (int i = 0; i < count; ++i) {
            task(i);
            if (ordered)
                ordered(i);
        }
        return;
    }
    XSharedBatch batch;
    batch.task = &task;
    batch.ordered = ordered ? &ordered : nullptr;
    batch.count = count;
    batch.ended.assign(size_t(count), 0);
    pool->Share(batch);
}

void XThreadPool::Share(XSharedBatch& batch)
{
    std::unique_lock<std::mutex> lock(shareMutex_);
    batches_.push_back(&batch);
    if (idleHelpers_ > 0)
        shareWake_.notify_all();
    int reported = 0;
    for (;;) {
        while (reported < batch.count && batch.ended[size_t(reported)] && !batch.error) {
            const int index = reported++;
            if (!batch.ordered)
                continue;
            RunUnlocked(*batch.ordered, index, batch, lock);
        }
        if (batch.error ? batch.running == 0 : reported == batch.count)
            break;
        if (batch.IsOpen())
            TakeAndRun(batch, lock);
        else
            batch.changed.wait(lock);
    }
    batches_.erase(std::remove(batches_.begin(), batches_.end(), &batch), batches_.end());
    lock.unlock();
    if (batch.error)
        std::rethrow_exception(batch.error);
}

void XThreadPool::RunItem(XRunnable* runnable)
{
    XThreadPool* outer = tl_runningPool;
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
    if (!last)
        return;
    {
        // Workers waiting for shared tasks are done with the job.
        std::lock_guard<std::mutex> lock(shareMutex_);
        jobEnded_ = true;
        shareWake_.notify_all();
    }
    // Emitted without the lock, so a receiver that asks the pool anything cannot dead-lock on it.
    emit SendComplete();
}

void XThreadPool::OnRunnableProgress(int iIndex, int iStep)
{
    // One debug line per report: the work items report a percentage only when it changes, so a
    // large job writes at most a hundred lines per item on the pool's (the GUI) thread.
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
