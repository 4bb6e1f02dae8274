/*
 * Reads this thread's CPU clock and the monotonic clock for ReferenceTimer, and hands the
 * accumulated reference time to the library as per-iteration counters.
 */
#include "ReferenceTimer.h"

#include <chrono>
#include <ctime>

void ReferenceTimer::report(benchmark::State& state) const
{
    // kAvgIterations divides the totals by the iteration count, so 1.2 s over 40 iterations
    // reports 0.03.
    state.counters[ReferenceCpuCounter] = benchmark::Counter(m_cpu_s, benchmark::Counter::kAvgIterations);
    state.counters[ReferenceWallCounter] = benchmark::Counter(m_wall_s, benchmark::Counter::kAvgIterations);
}

ReferenceTimer::Clocks ReferenceTimer::now()
{
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    const auto wall = std::chrono::steady_clock::now().time_since_epoch();
    // Both clocks are in seconds. Only the difference between two calls has meaning, since the
    // steady clock's epoch is unspecified.
    return {double(cpu.tv_sec) + double(cpu.tv_nsec) * 1e-9, std::chrono::duration<double>(wall).count()};
}

std::string besideReference(const std::string& benchmarkName)
{
    return benchmarkName + "/reference";
}
