// The program's start as a user meets it, offscreen and offline (the web service refuses
// the connection), with an empty save folder: from the start of a fresh process to an idle,
// shown main window: the national tables, the main block with the main window's start
// steps, the splash, its Start (the main window shown, the start command run) and the
// event loop with nothing left to do. Beside it, in the same run, a bare Qt main window
// with an MDI area, a program of its own (programstart_bare: Qt and nothing else), started
// the same way, with the same process set-up (PrepareProcess) and environment, shown, idle.
// Budgets: under 250 ms and at most 1.5 times the bare window. A start under an address-space
// limit of 500,000 KB (ulimit -v 500000) must reach its idle main window too.
//
// Wall time counts from the moment the parent spawns the process (steady clock, shared by
// both processes); CPU time is the process's own from its first instruction.
//
//   ./programstart_bench                  the two starts in turns: medians and their ratio
//   ./programstart_bench --fresh havrion <home> <spawn-ns> [<closed-port>]   one start (prints ms)
//   HAVRION_BENCH_STEPS=1 ./programstart_bench --fresh havrion <home> 0   each step's wall and CPU
//                                              time and the page faults so far, to stderr; with a
//                                              spawn time (steady clock, ns) instead of 0, also
//                                              the time from the spawn to the task's start

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "../freshrun.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/programversion.h"
#include "foundation/shellstate.h"
#include "foundation/webaddresses.h"
#include "foundation/webservice.h"
#include "guibench.h"
#include "platform/fontwarmup.h"
#include "platform/httpclient.h"
#include "platform/processstart.h"
#include "register/programstart.h"
#include "shell/frmsplash.h"
#include "shell/mainwindow.h"
#include "shell/programblock.h"
#include "support/scriptedmessages.h"
#include "widgets/clicklabel.h"

namespace havrion {
namespace {

constexpr int kRuns = 15;
const std::string kBareProgram = HAVRION_BARE_START_PROGRAM;

double millisecondsSinceSpawn(const std::string &spawnNs)
{
    const long long spawned = std::stoll(spawnNs);
    if (spawned == 0)
        return 0;
    const long long now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    return double(now - spawned) / 1e6;
}

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// A loopback port nothing listens on: the stand-in web service refuses the connection.
// The parent finds it, so that setting up the stand-in is not timed as part of the start.
std::string closedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool found = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!found)
        throw std::runtime_error("no loopback port");
    return std::to_string(ntohs(address.sin_port));
}

void step(const char *what, const bench::Stopwatch &since)
{
    if (!qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS"))
        return;
    // The page faults so far: a step that touches much fresh memory (a new window buffer,
    // a library's data) shows it here.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const bench::Measured elapsed = since.elapsed();
    std::fprintf(stderr, "%-32s %8.1f ms %8.1f ms cpu %7ld page faults\n", what, elapsed.wallMs, elapsed.cpuMs,
                 usage.ru_minflt + usage.ru_majflt);
}

// One start of the program, as its main does it, to an idle main window.
const bench::FreshTask havrionTask("havrion", [](const std::vector<std::string> &args) {
    // From the spawn to here: the dynamic loader and the static initialisers (when a spawn
    // time is given; the wall time only: a process started through exec carries the CPU
    // time of what ran before the exec).
    if (qEnvironmentVariableIsSet("HAVRION_BENCH_STEPS") && std::stoll(args.at(1)) != 0)
        std::fprintf(stderr, "%-32s %8.1f ms\n", "process to main", millisecondsSinceSpawn(args.at(1)));
    PrepareProcess();  // as the program's main does
    bench::useHome(QString::fromStdString(args.at(0)));
    const bench::Stopwatch watch;
    int argc = 1;
    char name[] = "havrion";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("havrion"));
    QApplication::setApplicationVersion(ProgramVersionText());
    const FontDatabaseWarmUp fonts;  // as the program's main does
    step("application", watch);
    test::ScriptedMessages messages;  // the offline message is recorded, not shown
    WebServiceSettings web = webServiceSettings();
    web.productionRoot =
        QStringLiteral("http://127.0.0.1:%1/").arg(QString::fromStdString(args.size() > 2 ? args[2] : closedPort()));
    setWebServiceSettings(web);
    SetServerChoice(ProductionServer);
    // The start before any window, as the program's main runs it.
    if (!BeginProgramStart(QLocale(QStringLiteral("nl_NL"))).ok())
        throw std::runtime_error("no national tables");
    step("national tables", watch);
    bench::Measured m;
    {
        const ProgramBlock block;
        if (!block.started())
            throw std::runtime_error("the start ended the program");
        step("main block", watch);
        TfrmSplash &splash = frmSplash();
        splash.show();
        step("splash shown", watch);
        emit splash.lblStart->clicked();  // the user's Start
        step("main window started", watch);
        bench::runUntilIdle();
        step("idle", watch);
        if (!frmMain().isVisible())
            throw std::runtime_error("the main window is not shown");
        m.wallMs = millisecondsSinceSpawn(args.at(1));
        m.cpuMs = processCpuMs();
        m.peakMb = bench::peakResidentMb();
    }
    DestroyPreferences();
    return m;
});

std::string nowNs()
{
    return std::to_string(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// The program's start and the bare window's, in fresh processes taken in turns, so that
// whatever the machine does meanwhile falls on both alike; each timed from its spawn.
// Reports the median of each and the median of the program's time over the bare window's
// in the same turn.
void BM_StartBesideBareWindow(benchmark::State &state)
{
    const char *chosen = std::getenv("HAVRION_BENCH_DIR");
    QTemporaryDir home((chosen ? QString::fromLocal8Bit(chosen) : QDir::tempPath()) +
                       QStringLiteral("/programstart_bench-XXXXXX"));
    const std::string folder = home.path().toStdString();
    const std::string port = closedPort();
    std::vector<double> havrion;
    std::vector<double> havrionCpu;
    std::vector<double> havrionPeak;
    std::vector<double> bare;
    std::vector<double> bareCpu;
    std::vector<double> barePeak;
    std::vector<double> ratio;
    try {
        // A first start seeds the data folder and writes the preferences, as on any machine
        // after the program's first run; the timed starts follow it.
        bench::runFresh("havrion", {folder, "0", port});
        bench::runProgram(kBareProgram, {kBareProgram, folder, "0"});
        for (auto _ : state) {
            for (int i = 0; i < kRuns; ++i) {
                const bench::Measured ours = bench::runFresh("havrion", {folder, nowNs(), port});
                const bench::Measured peer = bench::runProgram(kBareProgram, {kBareProgram, folder, nowNs()});
                havrion.push_back(ours.wallMs);
                havrionCpu.push_back(ours.cpuMs);
                havrionPeak.push_back(ours.peakMb);
                bare.push_back(peer.wallMs);
                bareCpu.push_back(peer.cpuMs);
                barePeak.push_back(peer.peakMb);
                ratio.push_back(ours.wallMs / peer.wallMs);
            }
            state.SetIterationTime(bench::median(havrion) / 1000.0);
        }
    } catch (const std::exception &e) {
        bench::budgetNotMeasured(state, "start to idle main window, wall ms", e.what());
        bench::budgetNotMeasured(state, "start over bare window, ratio", e.what());
        return;
    }
    state.counters["cpu_ms"] = bench::median(havrionCpu);
    state.counters["peak_MB"] = bench::median(havrionPeak);
    state.counters["bare_wall_ms"] = bench::median(bare);
    state.counters["bare_cpu_ms"] = bench::median(bareCpu);
    state.counters["bare_peak_MB"] = bench::median(barePeak);
    bench::budgetAtMost(state, "start to idle main window, wall ms", "wall_ms", bench::median(havrion), 250);
    bench::budgetAtMost(state, "start over bare window, ratio", "ratio", bench::median(ratio), 1.5);
}
BENCHMARK(BM_StartBesideBareWindow)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The start under an address-space limit of 500,000 KB (as `ulimit -v 500000`), three times:
// each must reach its idle main window.
void BM_StartUnderAddressSpaceLimit(benchmark::State &state)
{
    constexpr long kLimitKb = 500000;
    const char *chosen = std::getenv("HAVRION_BENCH_DIR");
    QTemporaryDir home((chosen ? QString::fromLocal8Bit(chosen) : QDir::tempPath()) +
                       QStringLiteral("/programstart_bench-XXXXXX"));
    const std::string folder = home.path().toStdString();
    const std::string port = closedPort();
    int failed = 0;
    std::string reason;
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            try {
                bench::runFresh("havrion", {folder, "0", port}, {kLimitKb});
            } catch (const std::exception &e) {
                ++failed;
                reason = e.what();
            }
        }
    }
    if (!reason.empty())
        std::fprintf(stderr, "%s\n", reason.c_str());
    bench::budgetAtMost(state, "starts failed under ulimit -v 500000", "failed", failed, 0);
}
BENCHMARK(BM_StartUnderAddressSpaceLimit)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace havrion

HAVRION_BENCH_MAIN()
