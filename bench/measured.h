#pragma once
// What a fresh run measures, and the clocks it reads: shared by the benchmark programs and
// by the small programs they start, which do not link the benchmark library.

#include <time.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace havrion::bench {

// What a task measured itself: wall-clock and CPU milliseconds (on a busy machine the wall
// clock also counts the time other processes had the processor).
struct Measured {
    double wallMs = 0;
    double cpuMs = 0;
    // Peak resident memory of the process in MB, when the task reports it.
    double peakMb = 0;
    // The time the process's main thread stood ready to run while other processes had every
    // core, in ms, when the task reports it: the part of the wall-clock time a busy machine added.
    double waitedMs = 0;
};

// How long this thread has waited for a core so far, while it was ready to run (ns; 0 where
// the system does not tell): the second figure of /proc/thread-self/schedstat.
inline long long runQueueWaitNs()
{
    std::FILE *file = std::fopen("/proc/thread-self/schedstat", "r");
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    const bool read = file && std::fscanf(file, "%llu %llu", &running, &waiting) == 2;
    if (file)
        std::fclose(file);
    return read ? static_cast<long long>(waiting) : 0;
}

// The CPU time of the whole process so far, from its first instruction.
inline double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// Measures from its construction.
class Stopwatch {
public:
    Measured elapsed() const
    {
        return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_wall).count(),
                processCpuMs() - m_cpu};
    }

private:
    std::chrono::steady_clock::time_point m_wall = std::chrono::steady_clock::now();
    double m_cpu = processCpuMs();
};

// The steady clock in nanoseconds, which the parent and the child share.
inline long long steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The spawn time a parent gives a child on its command line: now.
inline std::string spawnTimeNow() { return std::to_string(steadyNs()); }

// Milliseconds since a spawn time given on the command line; 0 for a spawn time of 0.
inline double millisecondsSinceSpawn(const std::string &spawnNs)
{
    const long long spawned = std::stoll(spawnNs);
    return spawned == 0 ? 0 : double(steadyNs() - spawned) / 1e6;
}

}  // namespace havrion::bench
