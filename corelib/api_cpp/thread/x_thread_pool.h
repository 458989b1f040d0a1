// Thread pool that runs a list of work items as one job with one aggregated progress.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QMutex>
#include <QString>
#include <QThreadPool>
#include <QVariant>
#include <QVector>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace qav {

class XRunnable;

// Owns its work items, starts them once, sums their progress for the task and announces the end of
// the whole job. An item counts as complete when its run() has returned or thrown; a thrown item
// is logged, counted as failed and announced with SendCommandMsg.
class QAV_CORE_API XThreadPool : public QThreadPool
{
    Q_OBJECT
public:
    XThreadPool(const QString& taskId, const QString& title, QObject* parent = nullptr);
    ~XThreadPool() override;

    int Append(XRunnable* runnable);
    void Start();
    void RunnableComplete();
    void Clear();
    int Size() const { return runnables_.size(); }
    bool GetIsExecCompleted() const { return execCompleted_.load(); }
    // Items of the current job whose run() ended with an exception.
    int GetFailedCount() const;

    // Runs task(0) … task(count - 1) and returns when every one has ended. Called from a work item of
    // an XThreadPool, it lets that pool's workers that have no item left take some of the tasks (so
    // the pool's last items do not run alone on one core each); anywhere else, or with no idle worker,
    // the tasks run in order on the calling thread. `ordered(i)`, when given, runs on the calling
    // thread for each index in order, once that task and all before it have ended. The first
    // exception of a task is rethrown once every started task has ended; tasks not begun by then are
    // skipped, as they would be in order.
    static void RunShared(int count, const std::function<void(int)>& task,
                          const std::function<void(int)>& ordered = std::function<void(int)>());

    // Whether RunShared on this thread may hand tasks to other threads: on a work item of a pool of
    // more than one worker.
    static bool GetCanShare();

    void AppendVar(const QString& key, const QVariant& value) { vars_.insert(key, value); }
    QVariant GetVar(const QString& key) const { return vars_.value(key); }
    bool GetIsContains(const QString& key) const { return vars_.contains(key); }

signals:
    void SendComplete();
    void SendSumProgress(const QString& taskId, const QString& title, int iStep);
    void SendCommandMsg(const QString& msg);
    void SendRunnableProgress(int index, int iStep);
    void SendRunnableComplete(qav::XRunnable* runnable);

private slots:
    void OnRunnableProgress(int iIndex, int iStep);

private:
    struct XSharedBatch;

    // One worker's share of a job: the next item not yet begun, in list order, until none is left;
    // then tasks of RunShared from the items still running, until the last item has ended.
    void WorkLoop();
    void HelpUntilDone();
    // Offers the batch's tasks, takes them itself as well and reports them in order.
    void Share(XSharedBatch& batch);
    // Takes the batch's next task and runs it with the lock released; the lock is held on entry and return.
    void TakeAndRun(XSharedBatch& batch, std::unique_lock<std::mutex>& lock);
    // Runs call(index) with the lock released; the batch keeps the first exception. The lock is held
    // on entry and return.
    static void RunUnlocked(const std::function<void(int)>& call, int index, XSharedBatch& batch,
                            std::unique_lock<std::mutex>& lock);
    void RunItem(XRunnable* runnable);
    void ReportFailure(XRunnable* runnable, const QString& failure);
    void CountCompleted();
    void DeleteRunnables();

    int appendedCount_ = 0;
    QString title_;
    QString taskId_;
    bool started_ = false;
    std::atomic<bool> execCompleted_{true};
    QVector<int> progress_;
    QMap<QString, QVariant> vars_;
    QVector<XRunnable*> runnables_; // owned
    int completedCount_ = 0;
    int failedCount_ = 0;
    mutable QMutex mutex_;
    // Progress reports still queued from items of a cleared job carry an older generation and are dropped.
    quint64 generation_ = 0;

    // Items begin in list order: the next index to begin.
    std::atomic<int> nextItem_{0};
    // Shared tasks offered by running items, and the workers waiting for one or for the job's end.
    std::mutex shareMutex_;
    std::condition_variable shareWake_;
    std::vector<XSharedBatch*> batches_;
    int idleHelpers_ = 0;
    bool jobEnded_ = true;
};

} // namespace qav
