#pragma once

#include <benchmark/benchmark.h>

#include <string>

// Times a benchmark's reference beside its operation, iteration by iteration, so that both meet
// the same load of the machine: for operations that write files, whose cost swings within
// seconds with other work's disk writes. Run the reference while the benchmark's own timing is
// paused.
class ReferenceTimer {
public:
    template <class Reference> void run(Reference&& reference)
    {
        const Clocks start = now();
        reference();
        const Clocks end = now();
        m_cpu_s += end.cpu_s - start.cpu_s;
        m_wall_s += end.wall_s - start.wall_s;
    }

    // Puts the reference's mean times per iteration into the run's counters.
    void report(benchmark::State& state) const;

private:
    struct Clocks {
        double cpu_s; // of this thread, as the benchmark's own CPU time
        double wall_s;
    };
    static Clocks now();

    double m_cpu_s = 0;
    double m_wall_s = 0;
};

// The counters report() writes, and the name a row gives the reference timed beside a benchmark.
inline constexpr char ReferenceCpuCounter[] = "referenceCpu";
inline constexpr char ReferenceWallCounter[] = "referenceWall";
std::string besideReference(const std::string& benchmarkName);
