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
};

} // namespace qav
