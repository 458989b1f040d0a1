// The benchmarks' quick mode: with QAV_BENCH_QUICK=1 (as the test command runs them) a benchmark runs
// once at small sizes, to show that it still seeds and runs; its figures then carry no goal.
#pragma once
#include <QtGlobal>

namespace qav::bench {

// True in quick mode.
inline bool Quick()
{
    static const bool quick = qEnvironmentVariableIntValue("QAV_BENCH_QUICK") != 0;
    return quick;
}

// `full`, or `quick` in quick mode.
template <typename T> T Sized(T full, T quick) { return Quick() ? quick : full; }

} // namespace qav::bench
