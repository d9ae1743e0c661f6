#pragma once
// Timing a task in fresh processes of the benchmark program itself. The first load in a
// new process meets what a user meets at start: empty class and meta-object caches, a new
// heap, the time zone not yet read. A benchmark file registers its tasks with FreshTask,
// ends with HAVRION_BENCH_MAIN(), and asks for the median of a number of fresh runs.
//
//   ./forliste_bench --fresh <task> [arguments]   runs the task once and prints its milliseconds

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace havrion::bench {

// What a task measured itself: wall-clock and CPU milliseconds (on a busy machine the wall
// clock also counts the time other processes had the processor).
struct Measured {
    double wallMs = 0;
    double cpuMs = 0;
    // Peak resident memory of the process in MB, when the task reports it.
    double peakMb = 0;
};

// Measures from its construction.
class Stopwatch {
public:
    Stopwatch() : m_wall(std::chrono::steady_clock::now()), m_cpu(cpuNow()) {}
    Measured elapsed() const
    {
        return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_wall).count(),
                cpuNow() - m_cpu};
    }

private:
    static double cpuNow()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
    }
    std::chrono::steady_clock::time_point m_wall;
    double m_cpu;
};

// A task gets its arguments and returns what it measured itself.
using FreshTaskFunction = std::function<Measured(const std::vector<std::string> &)>;

inline std::map<std::string, FreshTaskFunction> &freshTasks()
{
    static std::map<std::string, FreshTaskFunction> tasks;
    return tasks;
}

struct FreshTask {
    FreshTask(const char *name, FreshTaskFunction task) { freshTasks()[name] = std::move(task); }
};

inline double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What one fresh process of this program measures for the task.
inline Measured runFresh(const std::string &task, const std::vector<std::string> &args)
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<std::string> words{"/proc/self/exe", "--fresh", task};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        out.append(buffer, size_t(n));
    close(fds[0]);
    int status = 0;
    if (spawned == 0)
        waitpid(pid, &status, 0);
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("fresh run of " + task + " failed: " + out);
    char *rest = nullptr;
    Measured m;
    m.wallMs = std::strtod(out.c_str(), &rest);
    m.cpuMs = std::strtod(rest, &rest);
    m.peakMb = std::strtod(rest, nullptr);
    return m;
}

// The medians of what the task measured over a number of fresh processes.
inline Measured medianOfFreshRuns(const std::string &task, const std::vector<std::string> &args, int runs)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    double peak = 0;
    for (int i = 0; i < runs; ++i) {
        const Measured m = runFresh(task, args);
        wall.push_back(m.wallMs);
        cpu.push_back(m.cpuMs);
        peak = std::max(peak, m.peakMb);
    }
    return {median(wall), median(cpu), peak};
}

inline int benchMain(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--fresh") == 0) {
        const auto it = freshTasks().find(argv[2]);
        if (it == freshTasks().end()) {
            std::fprintf(stderr, "no task %s\n", argv[2]);
            return 2;
        }
        try {
            const Measured m = it->second(std::vector<std::string>(argv + 3, argv + argc));
            std::printf("%.6f %.6f %.3f\n", m.wallMs, m.cpuMs, m.peakMb);
            return 0;
        } catch (const std::exception &e) {
            std::printf("%s\n", e.what());
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace havrion::bench

#define HAVRION_BENCH_MAIN()                                                                                           \
    int main(int argc, char **argv) { return havrion::bench::benchMain(argc, argv); }
