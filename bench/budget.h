#pragma once
// The budgets of the benchmarks and the main that checks them.
//
// A benchmark states each budget its figures must meet (budgetAtMost, budgetAtLeast): the
// figure becomes one of its counters and is checked against the limit. runBenchmarks()
// runs every benchmark asked for to the end, then lists the budgets checked and returns 1
// when one was missed (scripts/bench fails then), 0 otherwise. A benchmark that runs more
// than once (Google Benchmark first tries a few iterations) is judged by its last run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "measured.h"

namespace havrion::bench {

struct Budget {
    double value = 0;
    double limit = 0;
    bool atMost = true;
    bool failed = false;  // the figure could not be measured
    bool met() const { return !failed && (atMost ? value <= limit : value >= limit); }
};

inline std::map<std::string, Budget> &budgets()
{
    static std::map<std::string, Budget> all;
    return all;
}

// `what` names the benchmark and its figure ("open horse window ms"); the counter is
// named `counter`.
inline void budgetAtMost(benchmark::State &state, const std::string &what, const char *counter, double value,
                         double limit)
{
    state.counters[counter] = value;
    budgets()[what] = {value, limit, true};
}

inline void budgetAtLeast(benchmark::State &state, const std::string &what, const char *counter, double value,
                          double limit)
{
    state.counters[counter] = value;
    budgets()[what] = {value, limit, false};
}

// A figure that could not be measured misses its budget; the benchmark stops with the reason.
inline void budgetNotMeasured(benchmark::State &state, const std::string &what, const std::string &reason)
{
    state.SkipWithError(reason.c_str());
    Budget &budget = budgets()[what];
    budget.failed = true;
}

// The machine's load averages over 1, 5 and 15 minutes, as uptime shows them ("?" where the
// system does not tell): a figure is read beside the load it was taken under.
inline std::string machineLoad()
{
    double load[3] = {0, 0, 0};
    std::FILE *file = std::fopen("/proc/loadavg", "r");
    const bool read = file && std::fscanf(file, "%lf %lf %lf", &load[0], &load[1], &load[2]) == 3;
    if (file)
        std::fclose(file);
    if (!read)
        return "load average: ?";
    char text[64];
    std::snprintf(text, sizeof text, "load average: %.2f, %.2f, %.2f", load[0], load[1], load[2]);
    return text;
}

// Lists the budgets checked, each with the machine's load; 1 when one was missed.
inline int reportBudgets()
{
    int missed = 0;
    const std::string load = machineLoad();
    for (const auto &[what, budget] : budgets()) {
        if (budget.failed)
            std::printf("budget %-8s %-58s not measured   (%s)\n", "MISSED", what.c_str(), load.c_str());
        else
            std::printf("budget %-8s %-58s %12.3f %s %.3f   (%s)\n", budget.met() ? "met" : "MISSED", what.c_str(),
                        budget.value, budget.atMost ? "<=" : ">=", budget.limit, load.c_str());
        missed += !budget.met();
    }
    std::fflush(stdout);
    return missed ? 1 : 0;
}

// Google Benchmark's run of the benchmarks asked for on the command line, then the budgets.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return reportBudgets();
}

// The milliseconds of each iteration, timed by the benchmark itself, so that a budget is
// judged on their median rather than their mean. An iteration's time is its wall-clock time
// less the time the timing thread stood ready to run while other processes had every core:
// what the user waits for on a machine with a core to spare. Waiting for the disk, a lock or
// another thread still counts, so a busy machine neither hides a slow action nor fakes one.
// The wall-clock median is kept beside it (wallMedian).
class IterationTimes {
public:
    void start()
    {
        m_waitedNs = runQueueWaitNs();
        m_start = std::chrono::steady_clock::now();
    }
    void stop()
    {
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
        const double waited = double(runQueueWaitNs() - m_waitedNs) / 1e6;
        m_wallMs.push_back(wall);
        m_ms.push_back(std::max(0.0, wall - waited));
    }
    double median() const { return medianOf(m_ms); }
    double wallMedian() const { return medianOf(m_wallMs); }

private:
    static double medianOf(std::vector<double> values)
    {
        if (values.empty())
            return 0;
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }

    long long m_waitedNs = 0;
    std::chrono::steady_clock::time_point m_start;
    std::vector<double> m_ms;
    std::vector<double> m_wallMs;
};

}  // namespace havrion::bench

// The main of a benchmark without an application object of its own.
#define HAVRION_BUDGET_MAIN()                                                                                          \
    int main(int argc, char **argv) { return havrion::bench::runBenchmarks(argc, argv); }
