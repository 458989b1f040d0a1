// Lowers the scheduling priority of the calling thread for background computation.
#include "api_cpp/thread/x_thread_priority.h"
#if defined(__linux__)
#include <cerrno>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace qav {

bool XThreadPriority::LowerCurrentThread()
{
#if defined(__linux__)
    bool lowered = true;
#if defined(SCHED_BATCH)
    // A batch thread does not preempt others when it wakes and is preempted by ordinary ones.
    sched_param batch{};
    lowered = pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch) == 0;
#endif
    // Linux keeps the nice value per thread: PRIO_PROCESS with a thread id sets only this one.
    const id_t tid = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, tid);
    if (errno != 0)
        return false;
    // Raising the value is always allowed; lowering it (a program started nicer still) is not.
    if (nice < BACKGROUND_NICE)
        lowered = setpriority(PRIO_PROCESS, tid, BACKGROUND_NICE) == 0 && lowered;
    return lowered;
#else
    return false;
#endif
}

} // namespace qav
