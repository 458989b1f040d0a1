// Single-shot style timer that remembers whether it fired; measures the time-outs of blocking calls.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QTimer>

namespace qav::core {

// A QTimer with a flag that tells, after a wait, whether the wait ended by time-out.
class QAV_CORE_API XTimer : public QTimer
{
    Q_OBJECT
public:
    explicit XTimer(QObject* parent = nullptr);

    void Start(int msec);
    bool GetIsTimeout() const { return isTimeout_; }

private slots:
    void OnTimeout();

private:
    bool isTimeout_ = false;
};

} // namespace qav::core
