// Timer with a time-out flag.
#include "api_cpp/network/x_timer.h"

namespace qav::core {

XTimer::XTimer(QObject* parent)
    : QTimer(parent)
{
    connect(this, &QTimer::timeout, this, &XTimer::OnTimeout);
}

void XTimer::Start(int msec)
{
    isTimeout_ = false;
    start(msec);
}

void XTimer::OnTimeout() { isTimeout_ = true; }

} // namespace qav::core
