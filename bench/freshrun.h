#pragma once
// Timing a task in fresh processes of the benchmark program itself. The first load in a
// new process meets what a user meets at start: empty class and meta-object caches, a new
// heap, the time zone not yet read. A benchmark file registers its tasks with FreshTask,
// ends with HAVRION_BENCH_MAIN(), and asks for the median of a number of fresh runs.
// A task and its peer set their process up alike (PrepareProcess, as the program's main
// does), and a task's peak memory is its own process's, read in that process (VmHWM).
//
//   ./forliste_bench --fresh <task> [arguments]   runs the task once and prints its milliseconds

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "budget.h"
#include "measured.h"
#include "peakmemory.h"

extern char **environ;

namespace havrion::bench {

// Puts the files a benchmark has just written (a prepared save folder) on the disk before
// its timed runs. Left to the system, they are written back a little later, while a run is
// timed: here that made a start over 1,000 stables up to a quarter slower, a figure of the
// benchmark's own set-up rather than of the start.
inline void writePreparedFilesToDisk() { ::sync(); }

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

// How a fresh process is started: its address-space limit in KB (0: none, as inherited).
struct FreshLimits {
    long addressSpaceKb = 0;
};

// What one run of the program measures: it prints "<wall ms> <cpu ms> <peak MB>" and, if it
// tells, "<ms its main thread waited for a core>".
inline Measured runProgram(const std::string &program, std::vector<std::string> words, const FreshLimits &limits = {})
{
    int fds[2];
    if (pipe(fds) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int spawned = 0;
    if (limits.addressSpaceKb > 0) {
        // The limit applies to the child alone.
        pid = fork();
        if (pid == 0) {
            const rlimit limit{rlim_t(limits.addressSpaceKb) * 1024, rlim_t(limits.addressSpaceKb) * 1024};
            ::close(fds[0]);
            if (::dup2(fds[1], STDOUT_FILENO) < 0 || setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(127);
            ::close(fds[1]);
            execve(program.c_str(), argv.data(), environ);
            _exit(127);
        }
        spawned = pid < 0 ? errno : 0;
    } else {
        spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    }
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
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::string how = spawned != 0          ? "could not be started"
                          : WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status))
                                                : "exited with " + std::to_string(WEXITSTATUS(status));
        throw std::runtime_error("fresh run of " + words.at(0) + (words.size() > 2 ? " " + words[2] : "") + " " + how +
                                 ": " + out);
    }
    char *rest = nullptr;
    Measured m;
    m.wallMs = std::strtod(out.c_str(), &rest);
    m.cpuMs = std::strtod(rest, &rest);
    m.peakMb = std::strtod(rest, &rest);
    m.waitedMs = std::strtod(rest, nullptr);  // 0 when the program does not tell
    return m;
}

// What one fresh process of this program measures for the task.
inline Measured runFresh(const std::string &task, const std::vector<std::string> &args, const FreshLimits &limits = {})
{
    std::vector<std::string> words{"/proc/self/exe", "--fresh", task};
    words.insert(words.end(), args.begin(), args.end());
    return runProgram("/proc/self/exe", words, limits);
}

// The medians of the times the task measured over a number of fresh processes, and the
// highest of their peak memories.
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
            std::printf("%.6f %.6f %.3f %.6f\n", m.wallMs, m.cpuMs, m.peakMb, m.waitedMs);
            return 0;
        } catch (const std::exception &e) {
            std::printf("%s\n", e.what());
            return 1;
        }
    }
    return runBenchmarks(argc, argv);
}

}  // namespace havrion::bench

#define HAVRION_BENCH_MAIN()                                                                                           \
    int main(int argc, char **argv) { return havrion::bench::benchMain(argc, argv); }
