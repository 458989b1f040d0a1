// One task's progress in the status bar, ended when the work's scope ends.
#pragma once
#include <QString>
#include <functional>
#include <utility>

namespace qav::core {

// Sends the steps of one piece of work under one task id and title, and ends its progress (step
// 100, which takes the task's bar away) when the scope ends: a failure or a refusal that returns
// early ends it the same way as a run that went through, so no bar stays at its last step.
class XProgressScope
{
public:
    using Sender = std::function<void(const QString& taskId, const QString& title, int step)>;

    XProgressScope(QString taskId, QString title, Sender sender, int firstStep)
        : taskId_(std::move(taskId)), title_(std::move(title)), sender_(std::move(sender))
    {
        Step(firstStep);
    }
    ~XProgressScope() { End(); }
    XProgressScope(const XProgressScope&) = delete;
    XProgressScope& operator=(const XProgressScope&) = delete;

    const QString& GetTaskId() const { return taskId_; }
    // A step of the running work; nothing once the progress has ended.
    void Step(int step)
    {
        if (!ended_ && sender_)
            sender_(taskId_, title_, step);
    }
    // Ends the progress now, before what follows the work (a view it opens); only once.
    void End()
    {
        if (ended_)
            return;
        Step(100);
        ended_ = true;
    }

private:
    QString taskId_;
    QString title_;
    Sender sender_;
    bool ended_ = false;
};

} // namespace qav::core
