// Lowers the scheduling priority of the calling thread for background computation.
#pragma once
#include "api_cpp/other/x_core_api.h"

namespace qav {

// Puts a compute thread below the program's ordinary threads, so that a thread that wakes (the
// window's among them) runs at once on a busy machine and the computation takes what is left over.
class QAV_CORE_API XThreadPriority
{
public:
    // The nice value a lowered thread gets at least.
    static constexpr int BACKGROUND_NICE = 10;

    // Moves the calling thread to SCHED_BATCH and to a nice value of at least BACKGROUND_NICE (one
    // already nicer stays as it is). Returns whether both took effect; where they are not to be had
    // the thread runs on unchanged.
    static bool LowerCurrentThread();
};

} // namespace qav
